/*
 * Builds the fixture on which the equipment tests run the real popup without a server or a live
 * pointer. SetUp loads the database, fills the global text, config, picture and symbol services,
 * builds the layers and hands them to the popup code, and then creates the player; TearDown
 * releases the global hooks again. Tests add pieces first, call open(), find cells and slots by
 * id, and act on them through injected pointer events in stage coordinates. Results are read back
 * from the player's pieces, from the screen itself and from the recorded commands, which
 * switchovers() turns into short strings.
 */
#pragma once
// The equipment screen on a real stage: a game root scaled to 0.8 with its
// popup and cursor layers, the sample database with two extra pieces
// (819001: a ring of value 10 and increment 2; 818001: a weapon for the
// corps "11,12"; 817001: a weapon of value 10 and increment 3 for the corps
// 1 and 3), a player with pets of corps 1, 4 and 2, commands recorded
// instead of sent, and pictures read from the generated art. Presses, moves
// and releases are injected on the stage as the pointer makes them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../../business/CommandTestSupport.h"
#include "../battle/FormationEditorStage.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/view/gui/shop/EquipmentPanel.h"
#include "game/view/gui/shop/petIconPanel.h"
#include "game/view/popup/EquipmentPopup.h"

namespace dvk::test {

// Inserts the extra pieces as text in front of 811001 and loads the result from a temporary file,
// since load() takes a path. The assets file itself is only read.
inline void loadDatabaseWithTestPieces() {
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml");
    std::stringstream all;
    all << in.rdbuf();
    std::string xml = all.str();
    const std::string anchor = "<Equipment id=\"811001\"";
    const auto at = xml.find(anchor);
    // Without this check a missing anchor would pass npos to insert, which throws.
    ASSERT_NE(at, std::string::npos);
    xml.insert(at,
               "<Equipment id=\"819001\" type=\"ring\" corps_id=\"1,2,3,4,5\" value=\"10\" "
               "increment=\"2\" critical=\"0\"/>\n  <Equipment id=\"818001\" type=\"weapon\" "
               "corps_id=\"11,12\" value=\"5\" increment=\"1\" critical=\"0\"/>\n  "
               "<Equipment id=\"817001\" type=\"weapon\" corps_id=\"1,3\" value=\"10\" "
               "increment=\"3\" critical=\"0\"/>\n  ");
    // The process id in the name keeps test processes that run side by side from overwriting each
    // other's file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("dvk-equipment-db-" + std::to_string(::getpid()) + ".xml");
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and the
    // file closed before load() opens it.
    std::ofstream(path) << xml;
    auto r = GameObjectManager::getInstance().load(path.string());
    // Removed before the result is checked, so a failed load leaves no file behind either.
    std::filesystem::remove(path);
    ASSERT_TRUE(r.ok) << r.error;
}

// The helpers and state below are public because free functions and the step lambdas of
// TheBatchPerPet use them through a reference to the fixture.
class EquipmentScreenStage : public CommandTest {
public:
    // Bounds and pointer positions are in stage units, while the popup host counts in root units:
    // 1280 / 0.8 = 1600 wide and 960 / 0.8 = 1200 high.
    static constexpr double kRootScale = 0.8;

protected:
    void SetUp() override {
        CommandTest::SetUp();
        loadDatabaseWithTestPieces();
        // The tests compare against these words, for example "All corps" for corps_all and "Take
        // off" for dropequipment, so a changed text here needs the same change there.
        AppConfig::text.populate(
            "server_error=Server error\nerrorMsg=Message:\nequipmentTitle=Equipment\n"
            "guiEquipmentButton=Equip\ndropequipment=Take off\ncorps_all=All corps\n"
            "corps_weapon_1=Infantry\ncorps_weapon_2=Archer\ncorps_weapon_3=Cavalry\n"
            "corps_weapon_4=Mage\ncorps_weapon_5=Siege\nweapon=Weapon\narmor=Armour\n"
            "zhiye=Corps\nstrengthen=Strengthen\nequipment_use1=Worn\nclose=Close\n");
        MapConfig::getInstance().populate(
            {{"assets_url", "/assets/"}, {"pet_assets_url", "/assets/pet/$.anim"}});
        // The service keeps a plain pointer to a member of this fixture, which is why TearDown
        // sets it back to null before the fixture dies.
        Image::setLoadService(&pictures);
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        context.setMessages(&boxes);

        root = std::make_shared<Sprite>();
        root->setScale(kRootScale);
        stage.addChild(root);
        popupLayer = std::make_shared<Sprite>();
        cursorLayer = std::make_shared<Sprite>();
        // The drag image lies under the pointer in this layer; with the mouse enabled it could
        // catch the release meant for the cell or slot below it.
        cursorLayer->setMouseEnabled(false);
        root->addChild(popupLayer);
        // Added after the popup layer, so that it is drawn above the popups.
        root->addChild(cursorLayer);
        PopupHost host;
        host.layer = popupLayer;
        host.stageWidth = 1280 / kRootScale;
        host.stageHeight = 960 / kRootScale;
        host.stage = &stage;
        PopupManager::instance().attach(host);
        FormationScreenHost screens;
        screens.root = root.get();
        screens.cursorLayer = cursorLayer.get();
        // This width is the unscaled stage's 1280, unlike the 1600 given to the popup host above.
        screens.stageWidth = stage.stageWidth();
        // Only the name is kept; the tests use it to count how often a control was published.
        screens.publish = [this](const std::string& name, DisplayObjectPtr) {
            published.push_back(name);
        };
        EquipmentPopup::setHost(screens);
        ports.doNextStep = [this] { ++nextSteps; };

        player = &makePlayer();
        player->setLevel(3);
        // The order matters: the screen opens on the first pet, 910101, and the tutorial picks the
        // second, 940101.
        for (const char* kind : {"910101", "940101", "920101"}) addPet(kind);
    }
    // The popup manager, the picture service and the tweens are global and outlive the test.
    // Popups are closed while the layers and pictures they use still exist, and running tweens are
    // stopped so that none reaches into the next test.
    void TearDown() override {
        PopupManager::instance().closeAll();
        Image::setLoadService(nullptr);
        Tween::killAll();
        CommandTest::TearDown();
    }

public:
    void addPet(const std::string& kind) {
        auto pet = std::make_shared<PlayerPet>();
        pet->setItemid(kind);
        player->pets().push_back(pet);
    }
    // The wearer "0" means that no pet wears the piece. The returned reference stays valid as long
    // as the player's list holds the piece, and lets a caller set further fields such as position.
    PlayerEquipment& addPiece(std::int32_t dataid, const std::string& itemid,
                              const std::string& wearer = "0", std::int32_t quality = 1,
                              std::int32_t strengthen = 0) {
        auto piece = std::make_shared<PlayerEquipment>();
        piece->dataid = dataid;
        piece->itemid = itemid;
        piece->petitemid = wearer;
        piece->quality = quality;
        piece->strengthen = strengthen;
        player->equipment().push_back(piece);
        return *piece;
    }
    std::string wearer(std::int32_t dataid) {
        auto* p = player->getEquipmentByDataId(dataid);
        // "?" marks an unknown id, so a vanished piece is not mistaken for an unworn one, "0".
        return p ? p->petitemid : "?";
    }

    // Runs two frames before handing out the screen, so that tests look at it after the stage has
    // ticked.
    EquipmentPopup& open() {
        EquipmentPopup::open();
        frames(2);
        return EquipmentPopup::instance();
    }
    EquipmentPopup& screen() { return EquipmentPopup::instance(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.advance(30);
            stage.tick();
        }
    }
    // Measured against no parent, so the root's scale is already included and the point can go
    // straight to the inject calls.
    static Point centre(const DisplayObject& o) {
        const Rect b = o.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // Moves before pressing, so the stage knows what lies under the pointer when the button goes
    // down.
    void press(Point p) {
        stage.injectMouseMove(p.x, p.y);
        stage.injectMouseDown(p.x, p.y);
    }
    void release(Point p) { stage.injectMouseUp(p.x, p.y); }
    // Moves in four equal steps, the last exactly on the target: from x 100 to x 180 the pointer
    // passes 120, 140 and 160. The moves are what turn the press into a drag.
    void drag(Point from, Point to) {
        press(from);
        for (int s = 1; s <= 4; ++s)
            stage.injectMouseMove(from.x + (to.x - from.x) * s / 4,
                                  from.y + (to.y - from.y) * s / 4);
        release(to);
    }
    void click(Point p) {
        press(p);
        release(p);
    }
    // Finds the cell showing this piece, or null if no cell does. Empty cells hold no object, so
    // that is tested before dataid is read. The list owns the cell; look it up again after a
    // change instead of keeping the pointer.
    EquipmentPanel* gridCell(std::int32_t dataid) {
        for (const auto& c : screen().gearList()->panelItems)
            if (auto* e = dynamic_cast<EquipmentPanel*>(c.get()))
                if (e->data().isObject() && e->data()["dataid"].toInt32() == dataid) return e;
        return nullptr;
    }
    EquipmentPanel* emptyGridCell() {
        for (const auto& c : screen().gearList()->panelItems)
            if (auto* e = dynamic_cast<EquipmentPanel*>(c.get()))
                if (!e->data().isObject()) return e;
        return nullptr;
    }
    // Null when no cell shows that pet, so a caller that dereferences the result must name a pet
    // the player has.
    petIconPanel* petCell(const std::string& id) {
        for (const auto& c : screen().petList()->panelItems)
            if (auto* e = dynamic_cast<petIconPanel*>(c.get()))
                if (e->petId() == id) return e;
        return nullptr;
    }
    Point slotCentre(int slot) { return centre(*screen().slotClip(slot)); }
    // A point on the pet's half of the stage, clear of the slots.
    Point petHalf() { return centre(*screen().slotClip(0)); }
    // The "switchover" commands sent: "id | oldArr | newArr".
    std::vector<std::string> switchovers() {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < proxy->sent.size(); ++i) {
            Value p = proxy->command(i)->params()[0];
            if (p["act"].toString() != "switchover") continue;
            // "-" stands for a command without a pet id, as sent at the close. A switch to 940101
            // after dressing 910101 with piece 1 reads "940101 | | 1:910101".
            std::string line = (p["id"].isNullish() ? std::string("-") : p["id"].toString()) + " |";
            for (const auto& o : p["oldArr"].asArray()) line += " " + o.toString();
            line += " |";
            for (const auto& n : p["newArr"].asArray())
                line += " " + n["dataId"].toString() + ":" + n["petitemid"].toString();
            out.push_back(line);
        }
        return out;
    }

    Stage stage{1280, 960};
    SpritePtr root, popupLayer, cursorLayer;
    ArtPictures pictures;
    RecordedBoxes boxes;
    std::vector<std::string> published;
    Player* player = nullptr;
    // Counts the calls of ports.doNextStep, through which the screen moves the tutorial on.
    int nextSteps = 0;
};

}  // namespace dvk::test
