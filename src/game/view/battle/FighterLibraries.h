#pragma once
// The fighters' art: each pet kind's fighter library at its animation
// address (animations_assets_url, folder "pet/", the kind's key), loaded as
// one batch at the highest priority before the fighters are built; kinds
// that share a key share its library. A kind whose library fails takes the
// placeholder fighter library (logged with the address), whose clips stand
// in for every kind.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/battle/BattleWorldMap.h"
#include "game/view/battle/BattleCharacter.h"
#include "net/loader/ITavroLoadItem.h"
#include "net/loader/ITavroLoadService.h"
#include "runtime/display/SymbolLibrary.h"

namespace dvk {

class FighterLibraries : public IFighterLibraries {
public:
    static constexpr const char* PLACEHOLDER = "placeholder";

    // `service` loads the libraries (the program's load service when none).
    explicit FighterLibraries(ITavroLoadService* service = nullptr) : service_(service) {}
    ~FighterLibraries() override;

    void loadFighterLibraries(const std::vector<std::string>& kinds,
                              std::function<void()> done) override;

    // The clips of a kind's fighter: "<key>_<State>" of its library, or the
    // placeholder's clip of the state.
    BattleCharacter::ClipFactory clipsOf(const std::string& kind) const;
    // Whether a kind fell back to the placeholder.
    bool usesPlaceholder(const std::string& kind) const;

    // The animation address of a pet key ("" without the setting).
    static std::string animationUrl(const std::string& key);

private:
    void finish();

    ITavroLoadService* service_;
    // A library being loaded: the kinds it serves (none for the
    // placeholder), its art key and its item.
    struct Pending {
        std::vector<std::string> kinds;
        std::string key;
        LoadItemPtr item;
    };
    std::vector<Pending> pending_;
    LoadItemPtr batch_;
    ListenerGroup listeners_;
    std::function<void()> done_;
    std::map<std::string, SymbolLibraryPtr> libraries_;  // by kind
    std::map<std::string, std::string> keys_;            // kind -> key
    SymbolLibraryPtr placeholder_;
    mutable std::map<std::string, BattleCharacter::ClipFactory> clips_;  // by kind
};

}  // namespace dvk
