#pragma once
// The notice of a pet kind a battle unlocked: the pet's picture and base
// figures. It also keeps the two waiting lists the HUD drains once a battle
// is over: pet ids to announce and levels whose level-up effect is due.
//
// One instance per run (`instance`), built on first use and kept.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "game/view/components/shared/Image.h"
#include "game/view/popup/GeneralPopup.h"
#include "game/view/popup/battle/FormationScreenHost.h"

namespace dvk {

struct Pet;

class UnlockPetPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.unlockpet";

    static void setHost(const FormationScreenHost& host);
    static UnlockPetPopup& instance();
    static std::shared_ptr<UnlockPetPopup> sharedInstance();
    static bool hasInstance();

    // False for no id or a kind the player owns; else fills the notice.
    bool showUnLockInfo(const std::string& petId);
    // Takes the oldest waiting id and, when the player still lacks that
    // kind, queues the notice at once, modal; false when nothing showed.
    bool showNext();

    std::deque<std::string> needShowList;
    std::deque<std::int32_t> needShowLevelUpList;
    std::optional<std::int32_t> takeLevel();

    const Pet* pet() const { return pet_; }
    std::string text(const std::string& child) const;
    const std::shared_ptr<Image>& picture() const { return picture_; }
    const std::shared_ptr<Image>& title() const { return title_; }
    void clickToClose() override;

protected:
    UnlockPetPopup();
    void init() override;
    void finishConstruction() override;

private:
    void setText(const std::string& child, const std::string& value);

    FormationScreenHost host_;
    const Pet* pet_ = nullptr;
    std::shared_ptr<Image> picture_, title_;
};

}  // namespace dvk
