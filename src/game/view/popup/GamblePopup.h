#pragma once
// The gamble screen: two gambles side by side, each with the tokens the
// player holds and a draw button priced from the server's multiplier. The
// client never draws: a draw sends one request, and the reply's state is
// shown by updataGamble. A gain of tokens rises to the count as a message.
// One screen lives for the run; each opening redraws it.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/view/popup/GeneralPopup.h"

namespace dvk {

struct Gamble;

class GamblePopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.GambleGame";
    static constexpr int GAMBLES = 2;
    static constexpr double GAIN_SECONDS = 1;

    // The run's screen, made on first use (nullptr when its art is broken, logged).
    static std::shared_ptr<GamblePopup> instance();
    // Whether the run has made the screen.
    static bool made();
    // updataGamble and queues the screen.
    static void open();
    // Forgets the run's screen (a new run, or a test).
    static void reset();

    // Re-reads the player's gambles: gains, counts, prices; enables the draws.
    void updataGamble();
    // The draw of gamble 1 or 2: the message box when points are short,
    // else the request, both draw buttons disabled until the next updataGamble.
    void draw(int gambleId);

    // The capped price of a draw; nullopt when the gamble's row or the
    // player's entry is missing.
    std::optional<std::int32_t> price(int gambleId) const;
    const ClipPtr& drawButton(int gambleId) const { return buttons_.at(index(gambleId)); }
    bool drawEnabled(int gambleId) const;
    std::string countText(int gambleId) const;
    std::string priceText(int gambleId) const;
    const std::shared_ptr<TextField>& gainMessage(int gambleId) const {
        return gains_.at(index(gambleId));
    }
    std::int32_t lastSeen(int gambleId) const { return lastSeen_.at(index(gambleId)); }
    void dispose() override;

protected:
    GamblePopup();
    void finishConstruction() override;

private:
    static std::size_t index(int gambleId) { return static_cast<std::size_t>(gambleId - 1); }
    std::int32_t tokensHeld(int gambleId) const;
    bool usable(int gambleId) const;
    void showGain(int gambleId, std::int32_t gained);
    void setDrawsEnabled(bool on);

    std::array<const Gamble*, GAMBLES> rows_{};
    std::array<std::int32_t, GAMBLES> lastSeen_{};
    std::array<ClipPtr, GAMBLES> buttons_{};
    std::array<std::shared_ptr<TextField>, GAMBLES> counts_{}, gains_{};
};

}  // namespace dvk
