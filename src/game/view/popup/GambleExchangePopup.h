#pragma once
// The token exchange: up to three pets offered for tokens of the two
// gambles, each in its place with the pet's picture, the token badge and
// the count, or the owned mark once the player has the pet. An exchange
// sends one request and keeps every exchange button disabled until its
// reply (or fault), so tokens are never spent twice. "back" returns to the
// gamble screen. One screen lives for the run; each opening redraws it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/view/popup/GeneralPopup.h"

namespace dvk {

class GambleExchangePopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.GambleExchange";
    static constexpr const char* BADGE_1 = "dvk.gameUI.Gamble1";
    static constexpr const char* BADGE_2 = "dvk.gameUI.Gamble2";
    static constexpr int PLACES = 3;

    // One offer as drawn: what the place's button sends and checks.
    struct Offer {
        std::int32_t id = 0;
        std::string petId, costId, costNum;
        bool received = false;
        bool usable = false;  // its pet record and token kind are known
    };

    static std::shared_ptr<GambleExchangePopup> instance();
    static bool made();
    // initPetInfo and queues the screen.
    static void open();
    static void reset();

    // Redraws the places from the player's exchange list, in list order.
    void initPetInfo();
    // The exchange of place 1 to 3.
    void exchange(int place);
    // Closes this screen and queues the gamble screen, redrawn.
    void back();

    const std::vector<Offer>& offers() const { return offers_; }
    const ClipPtr& exchangeButton(int place) const { return buttons_.at(index(place)); }
    bool exchangeEnabled(int place) const;
    bool waitingForReply() const { return waiting_; }
    const ClipPtr& backButton() const { return back_; }
    const ClipPtr& pictureHolder(int place) const { return holders_.at(index(place)); }
    std::string buttonText(int place) const;

protected:
    GambleExchangePopup();
    void finishConstruction() override;

private:
    static std::size_t index(int place) { return static_cast<std::size_t>(place - 1); }
    void fillPlace(int place, const Offer& offer);
    void emptyPlace(int place);
    void setButtonsEnabled(bool on);

    std::vector<Offer> offers_;
    std::array<ClipPtr, PLACES> buttons_{};
    std::array<ClipPtr, PLACES> holders_{};
    std::array<std::shared_ptr<TextField>, PLACES> requires_{}, costs_{};
    ClipPtr back_;
    bool waiting_ = false;
};

}  // namespace dvk
