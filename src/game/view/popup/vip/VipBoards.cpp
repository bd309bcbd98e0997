/*
 * Builds the two VIP gift popups from the reward text of the bag rows and sends the claim made
 * with their button. Each open() creates its popup through openBoard; construct() then fills the
 * art, wires the button and lays out the rewards, and a click reaches claim(). A claim closes the
 * board first and checks the VIP state after that, so the server's reply normally meets a board
 * that is gone. For that reason the reply handlers use no popup state: they go through free
 * functions, the services and the hook held by VipBoardsKeeper.
 */
#include "game/view/popup/vip/VipBoards.h"

#include "game/business/ActivityCommands.h"
#include "game/model/AbstractNamedGameObject.h"
#include "game/model/VIPGoodyBag.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelText.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/GameLog.h"
#include "game/util/Singleton.h"
#include "game/util/icons/IconFactory.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/icons/GameRewardRecords.h"
#include "game/view/popup/PopupArtError.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/activity/LoginRewardRules.h"
#include "game/view/popup/vip/VipRewardPanel.h"
#include "proxy/GameSession.h"
#include "runtime/display/MouseEvent.h"

namespace dvk {

namespace {

// Holds the hook outside the popups, because it is needed when the reply comes, after the beginner
// board has closed.
struct VipBoardsKeeper : Singleton<VipBoardsKeeper> {
    static constexpr const char* kClassName = "dvk::VipBoardsKeeper";
    explicit VipBoardsKeeper(Guard g) : Singleton(g) {}
    std::function<void(const std::string&)> hideHudIcon;
};

std::string txt(const std::string& key) {
    return AppConfig::text.getText(key);
}

// A null clip or a missing field is skipped without a log line, so art that lacks a label still
// gives a working board.
void setText(const ClipPtr& clip, const char* name, const std::string& text) {
    if (auto field = clip ? clip->getChild<TextField>(name) : nullptr) {
        field->setText(text);
        field->setMouseEnabled(false);
    }
}

// The third field as text: "Item:7:3" gives "3", while "Item:7" has two fields and gives "".
std::string countOf(const std::string& entry) {
    const auto fields = splitText(entry, ':');
    return fields.size() >= 3 ? fields[2] : "";
}

// The confirming message of a claim the server took.
void confirmClaim(const Value&) {
    services().messages().showMessage(txt("viptoop24"), nullptr);
}

// Only missing popup art is caught and logged here; any other exception from building the board
// passes on to the caller.
template <class T>
void openBoard(const char* what) {
    try {
        PopupManager::instance().addPopup(Popup::create<T>());
    } catch (const PopupArtError& e) {
        GameLog::printError(what, ": ", e.what());
    }
}

}  // namespace

namespace vipboards {

// The ticket id is compared before the lookup, so it gets its fixed name whatever the type field
// says. The lookup takes the id first and the type second, the reverse of their order in the
// entry. An entry with fewer than two fields gives "" without a log line.
std::string entryName(const std::string& entry) {
    const auto fields = splitText(entry, ':');
    if (fields.size() < 2) return "";
    if (fields[1] == "120001") return "马票";
    const AbstractNamedGameObject* row =
        GameObjectManager::getInstance().getXmlDefineById(fields[1], fields[0]);
    if (!row) {
        GameLog::printError("VIP board: entry \"", entry, "\" names no record; no name");
        return "";
    }
    return txt(row->name);
}

// Without an active session the player counts as no VIP.
bool isVip() {
    const GameSession* session = GameSession::activeSession();
    return session && session->vip_obj["is_valid"].toInt32() == 1;
}

}  // namespace vipboards

// --- privilege board ---

void VIPPrivilegePopup::open() {
    openBoard<VIPPrivilegePopup>("VIP privilege board");
}

VIPPrivilegePopup::VIPPrivilegePopup() : ActivityBasePopup(WIDTH, HEIGHT, LIBRARY, ART) {}

void VIPPrivilegePopup::construct() {
    button_ = artChild<Clip>("btn3");
    titleText().setText(txt("viptoop19"));
    setText(_currentlyMC, "desText", txt("viptoop3"));
    setText(_currentlyMC, "rewardText", txt("viptoop16"));
    setText(_currentlyMC, "t1", txt("viptoop17"));
    setText(_currentlyMC, "t2", txt("viptoop18"));
    auto& buttons = GameSkinButtonManager::getInstance();
    // The button's handler gets a weak reference, so it does not keep the board alive by itself.
    // The lock inside it holds the board until claim() returns, which matters because claim()
    // closes the board midway.
    std::weak_ptr<DisplayObject> self = ptr();
    buttons.registerButton(
        button_, "",
        [this, self] {
            if (auto keep = self.lock()) claim();
        },
        txt(vipboards::isVip() ? "viptoop10" : "viptoop23"));
    auto& registry = GameObjectManager::getInstance();
    // This is read once, while the board is being built.
    if (loginrules::claimedToday(registry.dailyReward, DateUtil::getDatabaseMillisForRightNow())) {
        buttons.enabledButton(button_, false);
        setText(button_, "ButtonText", txt("Received"));
    }
    // Counts the bags drawn rather than the bags in the map, so a skipped id leaves no gap between
    // the lines.
    int row = 0;
    for (const auto& [id, bag] : registry.VIPGoodyBagMap()) {
        // The yearly bag is drawn separately below, and row 100 belongs to the beginner board.
        if (bag->id >= YEARLY_BAG) continue;
        int e = 0;
        for (const std::string& entry : splitText(bag->reward, ',')) {
            auto panel = VipRewardPanel::make(entry);
            // make() returns null just for missing art, which the rest of the line would lack as
            // well, so the line ends here.
            if (!panel) break;
            const double w = panel->panelWidth(), h = panel->panelHeight();
            // Panels advance by two thirds of their width plus 5, lines by the height plus 1. With
            // a panel of 90 by 40 the columns start at x 45, 110 and 175, and the lines at y 169,
            // 210 and 251.
            panel->setPosition(45 + e * (w * 2 / 3) + e * 5, 169 + row * (h + 1));
            addChild(panel);
            panels_.push_back(panel);
            ++e;
        }
        ++row;
    }
    if (const VIPGoodyBag* yearly = registry.getVIPGoodyBagById(YEARLY_BAG)) {
        // The board has room for one yearly reward: the first entry is shown and later ones are
        // ignored.
        const std::string entry = splitText(yearly->reward, ',').front();
        auto icons = IconFactory::getGeneralRewardIcon(entry, 80, 80, gameRewardRecords());
        if (!icons.empty()) {
            icons.front()->setPosition(411, 280);
            addChild(icons.front());
        }
        setText(_currentlyMC, "yearReward", vipboards::entryName(entry) + "X" + countOf(entry));
    } else {
        GameLog::printError("VIP privilege board: no VIPGoodyBag row 99");
    }
}

// Nothing after onClickClose() touches a member, and the callback is a free function, so the reply
// needs no board.
void VIPPrivilegePopup::claim() {
    if (!built()) return;
    onClickClose();
    if (!vipboards::isVip()) return;
    std::make_shared<DailyLoginCommand>("vipdaily", 0, confirmClaim)->execute();
}

// --- beginner board ---

void VIPBeginnerPopup::setHideHudIcon(std::function<void(const std::string&)> hide) {
    // Replaces any earlier hook; an empty function turns the hiding off, since the reply handler
    // tests it before the call.
    VipBoardsKeeper::getInstance().hideHudIcon = std::move(hide);
}

void VIPBeginnerPopup::open() {
    openBoard<VIPBeginnerPopup>("VIP beginner board");
}

VIPBeginnerPopup::VIPBeginnerPopup() : ActivityBasePopup(WIDTH, HEIGHT, LIBRARY, ART) {}

void VIPBeginnerPopup::construct() {
    button_ = artChild<Clip>("btn1");
    std::weak_ptr<DisplayObject> self = ptr();
    GameSkinButtonManager::getInstance().registerButton(
        button_, "",
        [this, self] {
            if (auto keep = self.lock()) claim();
        },
        txt(vipboards::isVip() ? "viptoop10" : "viptoop23"));
    const VIPGoodyBag* bag = GameObjectManager::getInstance().getVIPGoodyBagById(BEGINNER_BAG);
    if (!bag) GameLog::printError("VIP beginner board: no VIPGoodyBag row 100");
    // Counts from 1 because the art names its cells c1, c2 and so on, with the matching counts in
    // r1, r2.
    int i = 1;
    // A missing row gives an empty list, so the loop is skipped and the titles below are still
    // set. The conditional makes a temporary vector, which the range-for keeps alive until the
    // loop ends.
    for (const std::string& entry :
         bag ? splitText(bag->reward, ',') : std::vector<std::string>{}) {
        auto cell = _currentlyMC->getChild<DisplayContainer>("c" + std::to_string(i));
        if (!cell) {
            GameLog::printError("VIP beginner board: no cell c", i, " for \"", entry, "\"");
            break;
        }
        auto icons =
            IconFactory::getGeneralRewardIcon(entry, ICON_SIDE, ICON_SIDE, gameRewardRecords());
        if (!icons.empty()) {
            // The bounds are taken in the cell's own coordinates, as the icon becomes its child,
            // and before the icon is added, as it could widen them. A cell from x -50 with width
            // 100 puts the icon at -50 + (100 - 85) / 2 = -42.5.
            const Rect b = cell->getBounds(cell.get());
            icons.front()->setPosition(b.x + (b.width - ICON_SIDE) / 2,
                                       b.y + (b.height - ICON_SIDE) / 2);
            cell->addChild(icons.front());
        }
        setText(_currentlyMC, ("r" + std::to_string(i)).c_str(), "X" + countOf(entry));
        // Resolved once and copied into the handler, because the entry itself dies with the loop's
        // vector.
        const std::string name = vipboards::entryName(entry);
        hovers_.push_back(cell->listen(MouseEvent::ROLL_OVER, [name](Event&) {
            services().hoverTip().updateLabel(name);
            services().hoverTip().show();
        }));
        hovers_.push_back(
            cell->listen(MouseEvent::ROLL_OUT, [](Event&) { services().hoverTip().hide(); }));
        ++i;
    }
    titleText().setText(txt("viptoop19"));
    setText(_currentlyMC, "t1", txt("viptoop16"));
    setText(_currentlyMC, "t2", txt("viptoop3"));
}

void VIPBeginnerPopup::claim() {
    if (!built()) return;
    onClickClose();
    if (!vipboards::isVip()) return;
    std::make_shared<DailyLoginCommand>("vipbegginer", 0, [](const Value& reply) {
        // The icon goes and the message shows only for a claim the server took.
        auto& keeper = VipBoardsKeeper::getInstance();
        // The hook may be unset; the HUD refresh and the message follow either way.
        if (keeper.hideHudIcon) keeper.hideHudIcon("ActivityVIPX");
        services().hud().refreshActivityIcon();
        confirmClaim(reply);
    })->execute();
}

}  // namespace dvk
