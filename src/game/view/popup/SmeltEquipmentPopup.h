#pragma once
// The smelting screen: three equal pieces from a paged list of the player's
// gear go into the smelter and, for coin (and points with the option on),
// are fused into one piece of the next quality. The command applies the
// server's result to the player; the screen only redraws and shows the
// outcome. The smelt button stays disabled from the send until the reply.
// A new screen is built at each opening.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/view/components/shared/Image.h"
#include "game/view/popup/GeneralPopup.h"
#include "game/view/popup/SmeltRules.h"
#include "net/loader/ITavroLoadService.h"
#include "runtime/tween/Tweenable.h"

namespace dvk {

class Player;

class SmeltEquipmentPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.SmeltEquipmentPopup";
    static constexpr const char* CARTOON_ART = "dvk.gameUI.UpgradeCartoon";
    static constexpr int kCartoonFrames = 32;
    static constexpr const char* SUCCESS_MOVIE = "ComposeSuccessEffect";
    static constexpr const char* FAILURE_MOVIE = "ComposeSuccessFailed";

    // The loader of the two result movies (the program's unless set; tests
    // give their own).
    static void setLoadService(ITavroLoadService* service);
    // Builds a new screen over the active player's gear and queues it.
    static std::shared_ptr<SmeltEquipmentPopup> open();

    // A cell of the list (0 to 5) or of the smelter (6 to 8); 9 is the preview.
    void clickCell(int cell);
    void updateSmelter(const smeltrules::PiecePtr& piece, bool fromList);
    void upEqList();
    void nextPage();
    void lastPage();
    void pageStart();
    void pageEnd();
    void togglePoints();
    void smelt();
    void dispose() override;

    const smeltrules::Smelter& smelter() const { return *smelter_; }
    int points() const { return points_; }
    bool waitingForReply() const { return waiting_; }
    bool animaitonLoaded() const { return animationsLoaded_ == 2; }
    // The result movie playing now, or null.
    const ClipPtr& resultMovie() const { return movie_; }
    bool smeltEnabled() const;
    bool pageButtonEnabled(int button) const;  // 1 to 4 as "b1" to "b4"
    const ClipPtr& cellClip(int cell) const { return cells_[static_cast<std::size_t>(cell)].clip; }
    // The piece's picture address a cell shows, "" when empty.
    std::string cellPicture(int cell) const;
    std::string lastMessage() const { return lastMessage_; }
    // A list cell's effect clip, or null.
    const ClipPtr& cartoon(int cell) const {
        return cells_[static_cast<std::size_t>(cell)].cartoon;
    }
    std::string text(const std::string& child) const;
    const ClipPtr& costPanel() const { return cost_; }
    bool infoShown() const;

protected:
    SmeltEquipmentPopup();
    void init() override;
    void finishConstruction() override;
    void clickToClose() override;

private:
    struct Cell {
        ClipPtr clip;
        std::shared_ptr<Image> picture;
        smeltrules::PiecePtr piece;
        // The "UpgradeCartoon" effect, hidden on frame 1; null without its art.
        ClipPtr cartoon;
    };
    static constexpr int kPreview = 9;

    void fill(int cell, const smeltrules::PiecePtr& piece);
    void redrawSmelter();
    void showCosts();
    void message(const std::string& key);
    void onReply(const Value& reply);
    void loadMovies();
    void showResult(std::int32_t keptId);
    void enableButton(const ClipPtr& clip, bool on);
    void playCartoon(std::int32_t dataid);

    std::unique_ptr<smeltrules::Smelter> smelter_;
    std::array<Cell, 10> cells_;
    std::array<ClipPtr, 4> pages_;
    ClipPtr cost_, smeltButton_, check_;
    std::shared_ptr<TextField> tips_;
    double tipsY_ = 0;
    int points_ = 0;
    bool waiting_ = false;
    bool smeltOn_ = false;
    std::array<bool, 4> pagesOn_{};
    std::string lastMessage_;
    std::vector<ListenerHandle> clicks_;
    std::vector<std::shared_ptr<Tweenable>> frameTweens_;
    std::vector<LoadItemPtr> movies_;
    std::vector<ListenerHandle> movieLoads_;
    int animationsLoaded_ = 0;
    ClipPtr movie_;
    ListenerHandle movieFrames_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dvk
