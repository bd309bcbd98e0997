/*
 * Drives one smelting round: list pieces are clicked into the smelter, the full smelter is sent as
 * a command, and the reply plays a movie before the list is redrawn. The rules live in the Smelter
 * object; this code forwards clicks to it and afterwards copies its window and cells into cells_
 * through upEqList and redrawSmelter. waiting_ spans the time from smelt to showResult and blocks
 * cell clicks and a second send. Callbacks capture the raw screen, so dispose ends the listeners
 * and clears the flag behind alive_.
 */
#include "game/view/popup/SmeltEquipmentPopup.h"

#include <cmath>

#include "game/business/SmeltEquipmentCommand.h"
#include "game/model/Equipment.h"
#include "game/model/SmeltEquipment.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/popup/PopupButtons.h"
#include "game/view/popup/PopupManager.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/TavroLoadSwf.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/Tween.h"

namespace dvk {

namespace {

std::string say(const std::string& key) {
    return AppConfig::text.getText(key);
}

// Rounds rather than truncates: 0.29 * 100 is slightly below 29 in a double and would otherwise
// show as 28%.
std::string percent(double chance) {
    return std::to_string(static_cast<int>(std::lround(chance * 100))) + "%";
}

// A clip's shown frame as a tween property, so an effect runs its frames
// at an even pace.
struct ClipFrames : Tweenable {
    explicit ClipFrames(ClipPtr c) : clip(std::move(c)) {}
    std::optional<double> tweenValue(std::string_view name) const override {
        if (name != "frame") return std::nullopt;
        return clip->currentFrame();
    }
    bool setTweenValue(std::string_view name, double value) override {
        if (name != "frame") return false;
        // A tween passes fractions, but a clip stops on whole frames: 3.4 shows frame 3 and 3.6
        // frame 4.
        clip->gotoAndStop(static_cast<int>(std::lround(value)));
        return true;
    }
    ClipPtr clip;
};

// Not owned here; null means the shared service. One pointer serves all screens, and what it
// points to must outlive its use.
ITavroLoadService* movieLoader = nullptr;

ITavroLoadService& movies() {
    return movieLoader ? *movieLoader : TavroLoadService::getInstance();
}

constexpr double kPicture = 57;
// Cells 0 to 5 are the list and the smelter starts at 6. The art names in init, the fromList test
// in clickCell and redrawSmelter all rest on this split, so kWindow must not exceed it.
constexpr int kFirstSmelterCell = 6;

}  // namespace

std::shared_ptr<SmeltEquipmentPopup> SmeltEquipmentPopup::open() {
    // init dereferences the active player to build smelter_, so this test has to come before
    // create.
    if (!GameObjectManager::getInstance().activePlayer()) {
        GameLog::printError("smelting: no active player");
        return nullptr;
    }
    auto screen = Popup::create<SmeltEquipmentPopup>();
    PopupManager::instance().addPopup(screen);
    return screen;
}

SmeltEquipmentPopup::SmeltEquipmentPopup() : GeneralPopup(-1, -1, ART) {}

void SmeltEquipmentPopup::setLoadService(ITavroLoadService* service) {
    movieLoader = service;
}

void SmeltEquipmentPopup::loadMovies() {
    for (const char* name : {SUCCESS_MOVIE, FAILURE_MOVIE}) {
        auto item =
            std::make_shared<TavroLoadSwf>(MapConfig::getInstance().getEffectSwfAssetUrl(name),
                                           TavroLoadPriorities::PRECACHE_PRIORITY);
        movieLoads_.push_back(
            item->listen(TavroLoadEvent::LOAD_COMPLETE, [this](Event&) { ++animationsLoaded_; }));
        movies_.push_back(item);
        movies().load(item);
    }
}

void SmeltEquipmentPopup::init() {
    _currentlyMC->setCacheAsBitmap(false);
    titleText().setText(say("SmeltEquipment"));
    if (auto info = artChild<TextField>("infoText")) info->setText(say("SmeltEquipmentTips"));
    cost_ = artChild<Clip>("smeltCon");
    // These two sit inside smeltCon and come from getChild, which can return null, so they are
    // checked before anything is attached to them.
    smeltButton_ = cost_->getChild<Clip>("smelt");
    check_ = cost_->getChild<Clip>("check");
    if (!smeltButton_) failArt("smeltCon.smelt");
    if (!check_) failArt("smeltCon.check");
    registerPopupButton(
        smeltButton_, [this] { smelt(); }, say("Smelt"));
    check_->gotoAndStop(1);
    check_->setButtonMode(true);
    clicks_.push_back(check_->listen(MouseEvent::CLICK, [this](Event&) { togglePoints(); }));
    cost_->setVisible(false);

    // The order matches the art's b1 to b4 and the indexes in upEqList: 0 and 1 go back, by one
    // page or to the start, and 2 and 3 go on. lastPage is the step back; pageEnd is the jump to
    // the end.
    const std::array<std::function<void()>, 4> pageActions = {
        [this] { lastPage(); }, [this] { pageStart(); }, [this] { nextPage(); },
        [this] { pageEnd(); }};
    for (int i = 0; i < 4; ++i) {
        pages_[static_cast<std::size_t>(i)] = artChild<Clip>("b" + std::to_string(i + 1));
        registerPopupButton(pages_[static_cast<std::size_t>(i)],
                            pageActions[static_cast<std::size_t>(i)], "");
    }
    tips_ = artChild<TextField>("tips");
    // message moves the field upwards, so its resting height is kept for resetting it.
    tipsY_ = tips_->y();
    tips_->setVisible(false);

    for (int i = 0; i < 10; ++i) {
        // Indexes 0 to 5 give e1 to e6, and 6 to 9 give icon1 to icon4 (6 - 5 = 1).
        const std::string name =
            i < 6 ? "e" + std::to_string(i + 1) : "icon" + std::to_string(i - 5);
        Cell& cell = cells_[static_cast<std::size_t>(i)];
        cell.clip = artChild<Clip>(name);
        cell.picture =
            std::make_shared<Image>("", static_cast<int>(kPicture), static_cast<int>(kPicture));
        cell.picture->setPosition(4, 4);
        cell.picture->setMouseEnabled(false);
        cell.picture->setVisible(false);
        cell.clip->addChild(cell.picture);
        // The effect is optional: without its symbol cartoon stays null and playCartoon passes the
        // cell over.
        if (auto cartoon = SymbolRegistry::global().createClip(CARTOON_ART)) {
            cartoon->gotoAndStop(1);
            cartoon->setVisible(false);
            cartoon->setMouseEnabled(false);
            cell.clip->addChild(cartoon);
            cell.cartoon = cartoon;
        }
        if (i != kPreview) {
            cell.clip->setButtonMode(true);
            clicks_.push_back(
                cell.clip->listen(MouseEvent::CLICK, [this, i](Event&) { clickCell(i); }));
        }
    }
    smelter_ =
        std::make_unique<smeltrules::Smelter>(*GameObjectManager::getInstance().activePlayer());
}

void SmeltEquipmentPopup::finishConstruction() {
    GeneralPopup::finishConstruction();
    // Reads smelter_ and the cells, so init must have made them by now.
    upEqList();
    loadMovies();
}

// A reply can still arrive after this, and its callback tests alive_ before touching the screen.
// The listeners and the fading tip hold raw pointers, so they are ended here; the cartoon
// callbacks hold their own clip.
void SmeltEquipmentPopup::dispose() {
    *alive_ = false;
    for (auto& c : clicks_) c.dispose();
    for (auto& l : movieLoads_) l.dispose();
    movieFrames_.dispose();
    if (tips_) Tween::killTweensOf(tips_.get());
    frameTweens_.clear();
    GeneralPopup::dispose();
}

void SmeltEquipmentPopup::clickToClose() {
    fill(kPreview, nullptr);
    GeneralPopup::clickToClose();
}

// --- drawing -----------------------------------------------------------------

void SmeltEquipmentPopup::enableButton(const ClipPtr& clip, bool on) {
    GameSkinButtonManager::getInstance().enabledButton(clip, on);
    if (clip == smeltButton_) smeltOn_ = on;
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (clip == pages_[i]) pagesOn_[i] = on;
}

bool SmeltEquipmentPopup::smeltEnabled() const {
    return smeltOn_;
}

bool SmeltEquipmentPopup::pageButtonEnabled(int button) const {
    return button >= 1 && button <= 4 && pagesOn_[static_cast<std::size_t>(button - 1)];
}

void SmeltEquipmentPopup::fill(int index, const smeltrules::PiecePtr& piece) {
    Cell& cell = cells_[static_cast<std::size_t>(index)];
    // The piece is stored even when it has no Equipment record, so such a cell still has its piece
    // while showing nothing; a null piece clears the cell.
    cell.piece = piece;
    const Equipment* record = piece ? lookups::equipment(piece->itemid) : nullptr;
    if (!record) {
        cell.picture->setVisible(false);
        return;
    }
    cell.picture->reloadImage(record->pictureUrl(MapConfig::getInstance(), piece->quality));
    cell.picture->setVisible(true);
}

std::string SmeltEquipmentPopup::cellPicture(int index) const {
    const Cell& cell = cells_[static_cast<std::size_t>(index)];
    return cell.piece && cell.picture->visible() ? cell.picture->currentUrl() : "";
}

void SmeltEquipmentPopup::upEqList() {
    const auto shown = smelter_->window();
    const bool anyLeft = !smelter_->list().empty();
    // Cells past the end of the window are cleared: with two pieces shown, cells 0 and 1 are
    // filled and the rest get null.
    for (int i = 0; i < smeltrules::kWindow; ++i)
        fill(i, i < static_cast<int>(shown.size()) ? shown[static_cast<std::size_t>(i)] : nullptr);
    // With no candidate left the buttons keep their state.
    if (!anyLeft) return;
    enableButton(pages_[0], smelter_->canGoBack());
    enableButton(pages_[1], smelter_->canGoBack());
    enableButton(pages_[2], smelter_->canGoOn());
    enableButton(pages_[3], smelter_->canGoOn());
}

void SmeltEquipmentPopup::redrawSmelter() {
    for (int i = 0; i < smeltrules::kCells; ++i)
        fill(kFirstSmelterCell + i, smelter_->cells()[static_cast<std::size_t>(i)]);
}

void SmeltEquipmentPopup::showCosts() {
    // Without a row the captions stay and the numbers go blank. t1 to t3 are for paying with
    // coins, t4 to t6 for paying with points.
    const SmeltEquipment* row = smelter_->row();
    auto set = [this](const char* child, const std::string& value) {
        if (auto t = cost_->getChild<TextField>(child)) t->setText(value);
    };
    set("t1", say("SmeltChance") + (row ? percent(row->chance) : ""));
    set("t2", say("SmeltCoinCost"));
    set("t3", row ? std::to_string(row->coin_cost) : "");
    set("t4", say("SmeltChance") + (row ? percent(row->cash_chance) : ""));
    set("t5", say("SmeltPointCost"));
    set("t6", row ? std::to_string(row->cash_cost) : "");
}

bool SmeltEquipmentPopup::infoShown() const {
    auto info = _currentlyMC->getChild<TextField>("infoText");
    return info && info->visible();
}

std::string SmeltEquipmentPopup::text(const std::string& child) const {
    auto t = cost_->getChild<TextField>(child);
    if (!t) t = _currentlyMC->getChild<TextField>(child);
    return t ? t->text() : "";
}

void SmeltEquipmentPopup::message(const std::string& key) {
    lastMessage_ = key;
    // An earlier fade would go on moving the field and hide the new text at its end, so it is
    // stopped, and position and alpha are reset.
    Tween::killTweensOf(tips_.get());
    tips_->setText(say(key));
    tips_->setY(tipsY_);
    tips_->setAlpha(1);
    tips_->setVisible(true);
    // Rises 75 pixels while fading over three seconds. The callback keeps a raw pointer to the
    // field, which is why dispose kills the tween.
    Tween::to(tips_, 3,
              TweenVars().to("alpha", 0).to("y", tipsY_ - 75).onComplete([t = tips_.get()] {
                  t->setVisible(false);
              }));
}

// --- the smelter ---------------------------------------------------------------

void SmeltEquipmentPopup::clickCell(int index) {
    if (index < 0 || index >= kPreview || waiting_) return;
    const auto piece = cells_[static_cast<std::size_t>(index)].piece;
    if (!piece || piece->dataid <= 0) return;
    updateSmelter(piece, index < kFirstSmelterCell);
}

void SmeltEquipmentPopup::updateSmelter(const smeltrules::PiecePtr& piece, bool fromList) {
    auto info = _currentlyMC->getChild<TextField>("infoText");
    if (fromList) {
        const auto refusal = smelter_->place(piece);
        if (refusal != smeltrules::Refusal::None) {
            // The refusal's number picks the text, so value 2 shows SmeltEquipment_2; renumbering
            // the enum would change the messages.
            message("SmeltEquipment_" + std::to_string(static_cast<int>(refusal)));
            return;
        }
        redrawSmelter();
        upEqList();
        // The first piece opens the round: costs appear, payment returns to coins, and the preview
        // shows the same item one quality higher, so quality 2 previews as 3. Later pieces leave
        // all this alone.
        if (smelter_->placed().size() == 1) {
            showCosts();
            cost_->setVisible(true);
            if (info) info->setVisible(false);
            points_ = 0;
            check_->gotoAndStop(1);
            enableButton(smeltButton_, false);
            auto preview = std::make_shared<PlayerEquipment>();
            preview->dataid = 0;
            preview->itemid = piece->itemid;
            preview->quality = piece->quality + 1;
            fill(kPreview, preview);
        }
        // Comes after the first-piece block, which turns the button off, so that a full smelter
        // wins.
        if (smelter_->full()) enableButton(smeltButton_, true);
        return;
    }
    if (!smelter_->takeOut(*piece)) return;
    redrawSmelter();
    upEqList();
    enableButton(smeltButton_, false);
    if (smelter_->empty()) {
        cost_->setVisible(false);
        if (info) info->setVisible(true);
        fill(kPreview, nullptr);
    }
}

void SmeltEquipmentPopup::togglePoints() {
    // 1 means paying with points. The number goes into the command unchanged and picks the costs
    // in smelt.
    points_ = points_ ? 0 : 1;
    check_->gotoAndStop(points_ ? 2 : 1);
}

void SmeltEquipmentPopup::nextPage() {
    smelter_->nextPage();
    upEqList();
}
void SmeltEquipmentPopup::lastPage() {
    smelter_->lastPage();
    upEqList();
}
void SmeltEquipmentPopup::pageStart() {
    smelter_->pageStart();
    upEqList();
}
void SmeltEquipmentPopup::pageEnd() {
    smelter_->pageEnd();
    upEqList();
}

void SmeltEquipmentPopup::smelt() {
    if (!smelter_->full() || waiting_) return;
    auto& gom = GameObjectManager::getInstance();
    const ResourceChange costs = smelter_->costs(points_ == 1);
    // The screen has changed nothing yet when this fails, so the pieces stay placed and the round
    // can go on.
    if (!gom.checkUserStatus(costs)) return;
    // The costs are applied to the player before the command is sent, not when the reply comes.
    gom.updatePlayerMulit(gom.getModifyValue(costs));
    Value ids = Value::array();
    for (std::int32_t id : smelter_->placedIds()) ids.push(id);
    // One send per fusion: the button waits for the reply.
    waiting_ = true;
    enableButton(smeltButton_, false);
    fill(kPreview, nullptr);
    // alive_ is copied into the callback, so the flag outlives the screen and is read before the
    // screen is used.
    std::make_shared<SmeltEquipmentCommand>(ids, points_,
                                            [this, alive = alive_](const Value& reply) {
                                                if (*alive) onReply(reply);
                                            })
        ->execute();
}

// The cells stay inert until the result shows.
void SmeltEquipmentPopup::onReply(const Value& reply) {
    const bool success = reply["suc"].toInt32() == 1;
    message(success ? "SmeltSuc" : "SmeltFail");
    // A reply without an equipment object gives 0, which stands for no kept piece.
    const std::int32_t kept =
        reply["equipment"].isObject() ? reply["equipment"]["dataid"].toInt32() : 0;
    // The player holds the result already; the movie only delays the redraw.
    ClassDefinition movie =
        animaitonLoaded() ? movies().getClassDefinition(success ? SUCCESS_MOVIE : FAILURE_MOVIE)
                          : ClassDefinition{};
    // Null when the movies are not loaded, the class is not found or it makes no Clip; the result
    // then shows without a movie.
    auto clip = movie ? std::dynamic_pointer_cast<Clip>(movie()) : nullptr;
    if (!clip) return showResult(kept);
    if (movie_) movie_->removeFromParent();
    movieFrames_.dispose();
    movie_ = clip;
    movie_->setMouseEnabled(false);
    movie_->setPosition(width() / 2, height() / 2);
    addChild(movie_);
    movie_->gotoAndPlay(1);
    movieFrames_ = movie_->listen(display_event::ENTER_FRAME, [this, kept](Event&) {
        // Does nothing until the last frame; then the movie is taken down and the result is shown.
        if (!movie_ || movie_->currentFrame() < movie_->totalFrames()) return;
        movie_->stop();
        movie_->removeFromParent();
        movie_.reset();
        movieFrames_.dispose();
        showResult(kept);
    });
}

void SmeltEquipmentPopup::showResult(std::int32_t kept) {
    waiting_ = false;
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (player) smelter_->afterResult(*player);
    redrawSmelter();
    cost_->setVisible(false);
    if (auto info = _currentlyMC->getChild<TextField>("infoText")) info->setVisible(true);
    upEqList();
    // Comes last because it looks for the kept piece in the list cells that upEqList has just
    // filled.
    playCartoon(kept);
}

// The list cell now showing the kept piece, when it is in the window, runs
// its effect from frame 1 to the last over one second, then hides it.
void SmeltEquipmentPopup::playCartoon(std::int32_t dataid) {
    for (int i = 0; i < smeltrules::kWindow; ++i) {
        Cell& cell = cells_[static_cast<std::size_t>(i)];
        // A kept piece outside the shown window matches no cell, and then no effect runs.
        if (!cell.piece || cell.piece->dataid != dataid || !cell.cartoon) continue;
        auto frames = std::make_shared<ClipFrames>(cell.cartoon);
        frameTweens_.push_back(frames);
        cell.cartoon->gotoAndStop(1);
        cell.cartoon->setVisible(true);
        Tween::to(frames, 1,
                  TweenVars()
                      .to("frame", kCartoonFrames)
                      .ease(ease::linear)
                      .onComplete([clip = cell.cartoon] {
                          clip->setVisible(false);
                          clip->gotoAndStop(1);
                      }));
        return;
    }
}

}  // namespace dvk
