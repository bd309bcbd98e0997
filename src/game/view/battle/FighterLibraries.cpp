/*
 * Fetches the fighters' art and turns it into clip factories. loadFighterLibraries sorts the kinds
 * into those already held, those that can share a held library and those needing a load item, then
 * starts one batch whose completion event runs finish. That files each library under its kinds and
 * calls the caller's callback. Ask clipsOf only after it, because a factory keeps the libraries
 * present when it was made and is itself kept in clips_ until new art for the kind erases it.
 */
#include "game/view/battle/FighterLibraries.h"

#include "game/model/Pet.h"
#include "game/model/player/GameObjectManager.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/battle/ClipFrames.h"
#include "net/loader/TavroBatchLoadItem.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/TavroLoadSwf.h"

namespace dvk {

FighterLibraries::~FighterLibraries() {
    listeners_.dispose();
    if (batch_) batch_->cancel();
}

std::string FighterLibraries::animationUrl(const std::string& key) {
    std::string base = MapConfig::getInstance().getValue("animations_assets_url");
    if (base.empty()) return {};
    return base + "pet/" + key + MapConfig::MOVIE_EXTENSION;
}

void FighterLibraries::loadFighterLibraries(const std::vector<std::string>& kinds,
                                            std::function<void()> done) {
    // A new request replaces a running one. The listener goes before the cancel so that finish
    // cannot run for the old batch, whose callback is dropped uncalled.
    listeners_.dispose();
    if (batch_) batch_->cancel();
    pending_.clear();
    done_ = std::move(done);
    std::vector<LoadItemPtr> items;
    // One item per library: kinds that share an art key share its item, as
    // a second item of the same address would be answered without a library.
    auto add = [&](const std::string& kind, const std::string& key) {
        // An entry without kinds is the placeholder's. No kind may join it, since finish
        // recognises the placeholder by that empty list.
        for (Pending& p : pending_)
            if (!p.kinds.empty() && p.key == key) {
                p.kinds.push_back(kind);
                return;
            }
        std::string url = animationUrl(key);
        if (url.empty()) return;
        auto item = std::make_shared<TavroLoadSwf>(url, TavroLoadPriorities::IMMEDIATE_PRIORITY);
        std::vector<std::string> served;
        if (!kind.empty()) served.push_back(kind);
        pending_.push_back({std::move(served), key, item});
        items.push_back(item);
    };
    if (!placeholder_) add("", PLACEHOLDER);
    for (const std::string& kind : kinds) {
        const Pet* pet = GameObjectManager::getInstance().getPetById(kind);
        std::string key = pet ? pet->base_cache_key : std::string();
        keys_[kind] = key;
        if (libraries_.count(kind)) continue;
        // A library already loaded for another kind of the same key serves.
        bool shared = false;
        for (const auto& [other, lib] : libraries_)
            if (keys_[other] == key && !key.empty()) {
                // Inserting into a std::map leaves the reference lib valid, and the loop ends
                // right after.
                libraries_[kind] = lib;
                clips_.erase(kind);
                shared = true;
                break;
            }
        if (!shared) add(kind, key);
    }
    // With nothing to load, the callback runs before this call returns.
    if (items.empty()) {
        finish();
        return;
    }
    auto batch = std::make_shared<TavroBatchLoadItem>(std::move(items));
    batch->setPriority(TavroLoadPriorities::IMMEDIATE_PRIORITY);
    batch_ = batch;
    // Listening starts before the load, so that a batch completing at once is still heard.
    listeners_ += batch->listen(TavroLoadEvent::LOAD_COMPLETE, [this](Event&) { finish(); });
    (service_ ? *service_ : TavroLoadService::getInstance()).load(batch);
}

void FighterLibraries::finish() {
    listeners_.dispose();
    batch_.reset();
    for (const Pending& p : pending_) {
        auto* movie = dynamic_cast<ITavroLoadImage*>(p.item.get());
        SymbolLibraryPtr lib = movie ? movie->getDomain() : nullptr;
        if (p.kinds.empty()) {
            // A failed placeholder stays null, so the next request queues it again.
            placeholder_ = lib;
            if (!lib)
                GameLog::printError("battle art: the placeholder fighter library failed from ",
                                    p.item->url());
            continue;
        }
        for (const std::string& kind : p.kinds) {
            clips_.erase(kind);
            if (lib) {
                libraries_[kind] = lib;
            } else {
                GameLog::printError("battle art: the fighter library of ", kind, " failed from ",
                                    p.item->url(), "; the placeholder fighter stands in");
            }
        }
    }
    pending_.clear();
    // The callback is moved out and the state cleared first, because it may start another load,
    // which sets done_ anew.
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done();
}

// Also true for a kind that was never requested.
bool FighterLibraries::usesPlaceholder(const std::string& kind) const {
    return libraries_.count(kind) == 0;
}

BattleCharacter::ClipFactory FighterLibraries::clipsOf(const std::string& kind) const {
    auto cached = clips_.find(kind);
    if (cached != clips_.end()) return cached->second;
    auto it = libraries_.find(kind);
    SymbolLibraryPtr own = it == libraries_.end() ? nullptr : it->second;
    SymbolLibraryPtr placeholder = placeholder_;
    BattleCharacter::ClipFactory art = [own, placeholder](const std::string& className) -> ClipPtr {
        // A class missing from the kind's own library gives null; the placeholder does not fill
        // single gaps.
        if (own) return own->has(className) ? own->createClip(className) : nullptr;
        if (!placeholder) return nullptr;
        // The part before the first underscore is swapped: "k7_Attacked" becomes
        // "placeholder_Attacked", and a name without an underscore becomes plain "placeholder".
        std::size_t state = className.find('_');
        std::string stand =
            std::string(PLACEHOLDER) + (state == std::string::npos ? "" : className.substr(state));
        return placeholder->has(stand) ? placeholder->createClip(stand) : nullptr;
    };
    // Every fighter of the kind shares the frames drawn once.
    return clips_[kind] = ClipFrames::cached(std::move(art));
}

}  // namespace dvk
