/*
 * Loads effect animations, keeps one template per id and renders the copies that are playing.
 * Settings elements become options; loadAnimation() builds an animation from one and holds it in
 * pending_ until it reports through removeLoadingAnimation() or addLoadingErrorAnimation(), which
 * store or retire it. getAnimation() clones a template, and playAnimation() puts the clone in the
 * list that render() walks on each frame of the attached layer. Options must therefore be read
 * before a load can start, and a template stored before there is anything to clone.
 */
#include "game/control/animation/AnimationController.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "game/control/event/AnimationControllerEvent.h"
#include "game/model/Skill.h"
#include "game/model/UserHelp.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/util/GameLog.h"
#include "game/view/animation/MovieclipAnimation.h"
#include "game/view/animation/SpriteSheetAnimation.h"
#include "net/loader/TavroLoadService.h"
#include "runtime/XmlDepth.h"
#include "runtime/display/DisplayEvents.h"

namespace dvk {

namespace {

// The options of one element of a kind, filled by attribute name.
template <class Options>
std::shared_ptr<AnimationOptions> readOptions(const pugi::xml_node& element) {
    auto options = std::make_shared<Options>();
    applyAttributes(*options, element);
    return options;
}

// Succeeds only when the entire string is a number that fits: "12a", an empty string and an
// overflowing value all fail and are then ordered as text.
bool wholeNumber(const std::string& s, long long& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

bool AnimationController::IdOrder::operator()(const std::string& a, const std::string& b) const {
    long long x = 0, y = 0;
    bool na = wholeNumber(a, x), nb = wholeNumber(b, y);
    // "9" sorts before "10" by value. "7" and "07" have equal values, so the text decides; without
    // that the map would treat them as the same key.
    if (na && nb) return x != y ? x < y : a < b;
    if (na != nb) return na;
    return a < b;
}

AnimationController::AnimationController(Guard g) : Singleton(g) {}

AnimationController::~AnimationController() {
    frames_.dispose();
    for (auto& a : renderingAnimations_) a->dispose();
    for (auto& [id, a] : pending_) a->dispose();
    for (auto& [id, a] : animations_) a->dispose();
}

void AnimationController::attach(std::weak_ptr<DisplayContainer> animationLayer,
                                 TavroSoundManager* sound, ITavroLoadService* loader) {
    layer_ = std::move(animationLayer);
    sound_ = sound;
    loader_ = loader;
    // Clearing the flag first is needed because start() returns at once while it is set. Copies
    // already playing stay in the list and carry on in the new layer's frames.
    if (isRendering_) {
        // follow the new layer's frames
        isRendering_ = false;
        frames_.dispose();
        start();
    }
}

DisplayContainer* AnimationController::animationLayer() const {
    return layer_.lock().get();
}

ITavroLoadService& AnimationController::loader() const {
    return loader_ ? *loader_ : TavroLoadService::getInstance();
}

void AnimationController::initFromSettings(const pugi::xml_node& root) {
    for (pugi::xml_node group : root.children("Group")) {
        for (pugi::xml_node element : group.children("Animation")) {
            const std::string type = element.attribute("type").as_string();
            std::shared_ptr<AnimationOptions> options;
            if (type == SPRITESHEET)
                options = readOptions<SpriteSheetAnimationOptions>(element);
            else if (type == MOVIECLIP)
                options = readOptions<MovieClipAnimationOptions>(element);
            else
                continue;
            // A later element with the same id replaces the earlier one in this table.
            animationOptions_[options->id] = options;
            if (options->usefor == USRFORSKILL) skillsAnimation_.push_back(options);
        }
    }
}

bool AnimationController::initFromSettings(std::string_view text, const std::string& file) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed || !doc.document_element()) {
        GameLog::printError("effect settings ", file, " do not parse: ", parsed.description());
        return false;
    }
    if (!xmlDepthWithin(doc)) {
        GameLog::printError("effect settings ", file, " are nested too deeply");
        return false;
    }
    initFromSettings(doc.document_element());
    return true;
}

std::vector<std::int32_t> AnimationController::getPlayerSkillAnimations() const {
    std::vector<std::int32_t> out;
    const Value skills = GameObjectManager::getInstance().activePlayerPackage()["skill"];
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const Value& entry = skills[i];
        if (toInt32(entry["count"].toNumber()) <= 0) continue;
        const Skill* skill = lookups::skill(entry["id"].toString());
        if (!skill) continue;
        // Two skills that share an animation without a template put its id in the result twice.
        if (!inAnimation(std::to_string(skill->animation_id))) out.push_back(skill->animation_id);
    }
    return out;
}

void AnimationController::buyAnimation(const std::string& id) {
    if (animationOptions_.count(id)) loadAnimation(id);
}

AnimationPtr AnimationController::make(const std::shared_ptr<AnimationOptions>& options) {
    if (options->type == MOVIECLIP) return std::make_shared<MovieclipAnimation>(options);
    if (options->type == SPRITESHEET) return SpriteSheetAnimation::create(options);
    return nullptr;
}

void AnimationController::loadAnimation(const std::string& id, bool /*loadSound*/) {
    if (inAnimation(id) || std::find(loadingAnimations_.begin(), loadingAnimations_.end(), id) !=
                               loadingAnimations_.end()) {
        notify(ANIMATION_LOAD_COMPLETE, id);
        return;
    }
    // An id without options ends here silently: no notice is sent, so a caller waiting for one
    // hears nothing.
    auto it = animationOptions_.find(id);
    if (it == animationOptions_.end()) return;
    AnimationPtr animation = make(it->second);
    // Listed as loading before the null check, so that a failed build leaves through the same path
    // as a failed load and its entry is taken out again.
    loadingAnimations_.push_back(id);
    if (!animation) {
        GameLog::printError("effect ", id, ": no frames named ", it->second->base_cache_key,
                            " in the atlas index");
        addLoadingErrorAnimation(id);
        return;
    }
    // Stored before init() so that a report made from inside that call already finds its entry.
    pending_[id] = animation;
    animation->init();
}

// Stored ids are skipped without a notice, unlike in loadAnimation(); ids still loading are passed
// on and get their notice at once.
void AnimationController::batchLoadAnimation(const std::vector<std::string>& ids) {
    for (const std::string& id : ids)
        if (!inAnimation(id)) loadAnimation(id, false);
}

// Ends a load either way: with an animation it succeeded and becomes the template, without one it
// failed and the pending object is retired.
void AnimationController::removeLoadingAnimation(const std::string& id,
                                                 const AnimationPtr& animation) {
    auto it = std::find(loadingAnimations_.begin(), loadingAnimations_.end(), id);
    if (it != loadingAnimations_.end()) loadingAnimations_.erase(it);
    // The template stays alive through this call even when it reported
    // from inside its own handlers.
    AnimationPtr keep;
    if (auto p = pending_.find(id); p != pending_.end()) {
        keep = std::move(p->second);
        pending_.erase(p);
    }
    if (animation) {
        // A non-null result means the id already had a template. The stored one wins and the
        // newcomer is disposed, its memory kept until the next render().
        if (AnimationPtr held = addAnimation(animation)) {
            animation->dispose();
            retired_.push_back(animation);
        }
    } else if (keep && !inAnimation(id)) {
        keep->dispose();
        retired_.push_back(std::move(keep));
    }
    // Sent last, when the lists are up to date: a listener can call getAnimation() here and gets
    // nullptr if the load failed.
    notify(ANIMATION_LOAD_COMPLETE, id);
}

void AnimationController::addLoadingErrorAnimation(const std::string& id) {
    removeLoadingAnimation(id);
    notify(ANIMATION_LOAD_FAILED, id);
}

AnimationPtr AnimationController::addAnimation(const AnimationPtr& animation) {
    // emplace() leaves an existing entry untouched, so a template is never overwritten.
    auto [it, stored] = animations_.emplace(animation->id(), animation);
    return stored ? nullptr : it->second;
}

AnimationPtr AnimationController::getAnimation(const std::string& id) const {
    auto it = animations_.find(id);
    return it == animations_.end() ? nullptr : it->second->clone();
}

std::shared_ptr<const AnimationOptions> AnimationController::getAnimationByName(
    const std::string& name) const {
    for (const auto& [id, options] : animationOptions_)
        if (options->name == name) return options;
    return nullptr;
}

const AnimationOptions* AnimationController::options(const std::string& id) const {
    auto it = animationOptions_.find(id);
    return it == animationOptions_.end() ? nullptr : it->second.get();
}

void AnimationController::playAnimation(const AnimationPtr& animation, Point stagePoint,
                                        int loopTimers) {
    if (!animation) return;
    start();
    animation->play(stagePoint, loopTimers);
    renderingAnimations_.push_back(animation);
}

void AnimationController::stopAnimation(const AnimationPtr& animation) {
    stopAnimation(animation.get());
}

// An animation that is not in the playing list is halted but not disposed; that stays with its
// holder.
void AnimationController::stopAnimation(IAnimation* animation) {
    if (!animation) return;
    animation->stop();
    auto it = std::find_if(renderingAnimations_.begin(), renderingAnimations_.end(),
                           [&](const AnimationPtr& a) { return a.get() == animation; });
    if (it == renderingAnimations_.end()) return;
    // Taken out of the list before dispose(), so a nested call finds nothing to remove, while this
    // pointer keeps the object alive even if it asked for its own end.
    AnimationPtr held = std::move(*it);
    renderingAnimations_.erase(it);
    held->dispose();
}

void AnimationController::start() {
    if (isRendering_) return;
    // Set even when no layer is attached. A later attach() sees the flag and hooks up the frames,
    // so effects started early begin to move then.
    isRendering_ = true;
    if (auto layer = layer_.lock())
        frames_ = layer->listen(display_event::ENTER_FRAME, [this](Event&) { render(); });
}

void AnimationController::stop() {
    if (isRendering_) {
        isRendering_ = false;
        frames_.dispose();
    }
    // The list is emptied before anything is disposed, so a stopAnimation() call made during
    // disposal cannot disturb this loop. The next playAnimation() starts the frames again.
    std::vector<AnimationPtr> playing = std::move(renderingAnimations_);
    renderingAnimations_.clear();
    for (auto& a : playing) a->dispose();
}

void AnimationController::render() {
    // Runs even when nothing is playing, since a new frame is the point where retired templates
    // can be freed. An animation added during the pass below first renders on the next frame.
    retired_.clear();
    if (renderingAnimations_.empty()) return;
    // A copy: an animation that ends leaves the list during the pass.
    const std::vector<AnimationPtr> pass = renderingAnimations_;
    for (const AnimationPtr& a : pass) a->render();
}

void AnimationController::notify(const char* type, const std::string& id) {
    AnimationControllerEvent e(type, id);
    dispatchEvent(e);
}

}  // namespace dvk
