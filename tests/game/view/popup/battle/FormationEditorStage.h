/*
 * Builds the shared services first and the player with its records after them, so that a test
 * needs just open() before it acts. Helpers turn cells and list entries into stage points, inject
 * the mouse there and move time on with frames(). Outcomes are read in three places: cells() for
 * what the editor holds, record() for what the player has saved, and acts() for what was sent.
 * Several services are global and keep pointers into the fixture, which is why TearDown closes the
 * popups and takes the picture loader away before the members go.
 */
#pragma once
// The formation editor on a real stage: a game root scaled to 0.8 with its
// popup and cursor layers, the sample database, a player with five pets and
// two formation records, commands recorded instead of sent, and pictures
// read from the generated art. Presses, moves and releases are injected on
// the stage as the pointer makes them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../../business/CommandTestSupport.h"
#include "game/model/player/PlayerZhenFa.h"
#include "game/services/IMessageBoxService.h"
#include "game/util/MapConfig.h"
#include "game/view/components/shared/Image.h"
#include "game/view/gui/petBattleIconPanel.h"
#include "game/view/gui/zhenfaPanel.h"
#include "game/view/popup/PopupManager.h"
#include "game/view/popup/battle/FormationEditorPort.h"
#include "game/view/popup/battle/zhenfaPopup.h"
#include "net/loader/ITavroLoadService.h"
#include "net/loader/LoadData.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"

namespace dvk::test {

// Pictures from the generated art folder, which stands for "/assets/".
class ArtPictures : public ITavroLoadService {
public:
    void initialize(std::shared_ptr<ITavroCacheManager>,
                    std::shared_ptr<ITavroBandwidthProfiler>) override {}
    // Answers with empty definitions here and below: this loader serves pictures and knows no
    // classes.
    ClassDefinition getClassDefinition(const std::string&) const override { return {}; }
    ClassDefinition getDomainClassDefinition(const std::string&,
                                             const std::string&) const override {
        return {};
    }
    bool hasDomainClassDefinition(const std::string&, const std::string&) const override {
        return false;
    }
    bool hasClassDefinition(const std::string&) const override { return false; }
    // Works at once: a picture that can be read is already in the item when the call returns, so
    // tests need not wait for loading. The url is noted first and is kept even if no file is
    // found.
    void load(const LoadItemPtr& item) override {
        urls.push_back(item->url());
        const std::string prefix = "/assets/";
        std::string path = item->url();
        // Swaps the prefix for the art folder, so "/assets/pet/a.png" is read from "pet/a.png"
        // inside it. A url without the prefix is tried as it stands.
        if (path.rfind(prefix, 0) == 0)
            path = std::string(DVK_ART_DIR) + "/" + path.substr(prefix.size());
        // A file that cannot be read leaves the item without data, and no error is raised.
        if (auto pixels = BitmapData::loadPng(path))
            item->setData(LoadData::ofBitmap(std::make_shared<Bitmap>(pixels)));
    }
    void precache(const std::string&) override {}
    std::shared_ptr<ITavroCacheManager> cacheManager() const override { return nullptr; }
    std::shared_ptr<ITavroBandwidthProfiler> bandwidthProfiler() const override { return nullptr; }
    std::string toString() const override { return "ArtPictures"; }
    std::vector<std::string> urls;
};

struct RecordedBoxes : IMessageBoxService {
    // Keeps the text and drops the callback, so whatever should follow the player's answer does
    // not run in these tests.
    void showMessage(const std::string& text, std::function<void()>) override {
        shown.push_back(text);
    }
    std::vector<std::string> shown;
};

class FormationEditorStage : public CommandTest {
protected:
    static constexpr double kRootScale = 0.8;

    void SetUp() override {
        CommandTest::SetUp();
        // One key=value pair to a line. The {0} and {1} in addDamage are places for numbers.
        std::string texts =
            "server_error=Server error\nerrorMsg=Message:\nerrorCode1401=Formation is empty\n"
            "onzhenfa=In formation\nji=level\naddDamage={0} +{1}\ndamage=Damage\n"
            "defense=Defence\nregHp=Healing\nzhenfa_1=Arrow\nzhenfa_2=Cross\nzhenfa_3=Wedge\n"
            "zhenfa_4=Star\nzhenfamiaoshu6=Needs\nzhenfaxuqiu1=1 infantry\n"
            "zhenfaxuqiu2=infantry and archer\nzhenfamiaoshu13=Drag pets onto the grid\n"
            "zhenfaxiaoguo1=Defence up\nzhenfaxiaoguo2=Attack up\nzhenfaxiaoguo4=Healing\n"
            "zhenfamiaoshu32=Opens at level 2\nzhenfamiaoshu33=Opens at level 3\n"
            "shengji=Upgrade\nzhenfamiaoshu8=Use this formation\nguiZfButton=Formation\n"
            "points=gems\ncoin=coins\nclose=Close\n";
        AppConfig::text.populate(texts);
        // assets_url has to match the prefix that ArtPictures::load() cuts off; with another value
        // the pictures would not be looked for in the art folder.
        MapConfig::getInstance().populate(
            {{"assets_url", "/assets/"}, {"pet_assets_url", "/assets/pet/$.anim"}});
        // Image keeps this pointer beyond the call, so TearDown sets it back to null before
        // pictures is destroyed.
        Image::setLoadService(&pictures);
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        context.setMessages(&boxes);

        root = std::make_shared<Sprite>();
        root->setScale(kRootScale);
        stage.addChild(root);
        popupLayer = std::make_shared<Sprite>();
        cursorLayer = std::make_shared<Sprite>();
        // The layer is added after the popups and lies over them. With its mouse off it does not
        // itself catch the presses and releases meant for the cells below.
        cursorLayer->setMouseEnabled(false);
        root->addChild(popupLayer);
        root->addChild(cursorLayer);
        PopupHost host;
        host.layer = popupLayer;
        // The logical stage in the scaled root's units.
        host.stageWidth = 1280 / kRootScale;
        // 960 / 0.8 = 1200, and the width is 1280 / 0.8 = 1600. Scaled down again by the root,
        // that fills the real stage exactly.
        host.stageHeight = 960 / kRootScale;
        host.stage = &stage;
        PopupManager::instance().attach(host);
        FormationScreenHost screens;
        screens.root = root.get();
        screens.cursorLayer = cursorLayer.get();
        // This one is in real stage pixels, 1280, and not in the root's units as the popup host's
        // sizes are.
        screens.stageWidth = stage.stageWidth();
        // Keeps the names in the order they are published and ignores the objects.
        screens.publish = [this](const std::string& name, DisplayObjectPtr) {
            published.push_back(name);
        };
        zhenfaPopup::setHost(screens);

        player = &makePlayer();
        // The player's level is separate from a formation's own level, which is 1 in both records
        // below; that is why cell 8 starts locked although the player is at 3.
        player->setLevel(3);
        // The first two kinds stand in formation 1 and the third in formation 2. The last two are
        // in no formation, which leaves pets free to be dragged in.
        for (const char* kind : {"910101", "920101", "930102", "940101", "950102"}) {
            auto pet = std::make_shared<PlayerPet>();
            pet->setItemid(kind);
            player->pets().push_back(pet);
        }
        // Formation 1 (cells 0, 4, 8; cell 8 opens at level 2) is the default.
        player->zhenfa =
            Value::array({Value::object({{"zhenfaid", 1},
                                         {"status", 1},
                                         {"level", 1},
                                         {"positioninfo", "910101,0,0,0,920101,0,0,0,0"}}),
                          Value::object({{"zhenfaid", 2},
                                         {"status", 0},
                                         {"level", 1},
                                         {"positioninfo", "0,930102,0,0,0,0,0,0,0"}})});
    }
    void TearDown() override {
        // Popups close first, while the loader and the rest of the set-up are still there for
        // them.
        PopupManager::instance().closeAll();
        Image::setLoadService(nullptr);
        // Tweens are global too; one left running would go on changing this test's objects during
        // the next.
        Tween::killAll();
        CommandTest::TearDown();
    }

    // Opens the editor as the HUD's button does, and lets its lists lay out.
    zhenfaPopup& open() {
        port.openFormationEditor();
        frames(2);
        return zhenfaPopup::instance();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the tick, so the stage draws the state of the new time. Each
            // round is 30 ms, which makes the two frames in open() 60 ms.
            runtime.advance(30);
            stage.tick();
        }
    }
    zhenfaPopup& editor() { return zhenfaPopup::instance(); }
    // The arrangement in the open editor, which may differ from the saved one that record() reads.
    std::string cells() { return editor().newPetString().toString(); }

    // The point goes straight into the injected mouse events, so it must be in stage coordinates
    // with the root's scale already applied. Bounds starting at x 100 with a width of 40 give 120.
    static Point centre(const DisplayObject& o) {
        const Rect b = o.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    Point cellCentre(int i) { return centre(*editor().prePetDictionay()[i]->skin()); }
    // The pointer is moved first, so the button goes down with the mouse already over the target.
    void press(Point p) {
        stage.injectMouseMove(p.x, p.y);
        stage.injectMouseDown(p.x, p.y);
    }
    void release(Point p) { stage.injectMouseUp(p.x, p.y); }
    // A press, a move in a few steps and the release.
    void drag(Point from, Point to) {
        press(from);
        for (int s = 1; s <= 4; ++s)
            stage.injectMouseMove(from.x + (to.x - from.x) * s / 4,
                                  from.y + (to.y - from.y) * s / 4);
        // The fourth step has already reached the target: from x 100 to 200 the moves go to 125,
        // 150, 175 and 200. The release therefore happens where the last move ended.
        release(to);
    }
    // Null if no entry shows that pet. Entries without a pet, or of another class, are passed
    // over. The list owns the panel, so don't keep the pointer once the list may have been
    // rebuilt.
    petBattleIconPanel* listEntry(const std::string& itemid) {
        for (const auto& c : editor().petList()->panelItems)
            if (auto* e = dynamic_cast<petBattleIconPanel*>(c.get()))
                if (e->pet() && e->pet()->itemid() == itemid) return e;
        return nullptr;
    }
    zhenfaPanel* formationEntry(int id) {
        for (const auto& c : editor().formationList()->panelItems)
            if (auto* e = dynamic_cast<zhenfaPanel*>(c.get()))
                if (e->formationId() == id) return e;
        return nullptr;
    }
    std::shared_ptr<PlayerPet> pet(const std::string& kind) {
        return player->getPlayerPetById(kind);
    }
    // The acts sent, in order ("updatepetinfo 1 910101,...").
    std::vector<std::string> acts() {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < proxy->sent.size(); ++i) {
            // The act and its fields travel as one object in the command's first parameter.
            Value p = proxy->command(i)->params()[0];
            std::string line = p["act"].toString() + " " + p["zhenfaid"].toString();
            // Acts without a position give a shorter line, with just the act and the formation's
            // id.
            if (p.has("position")) line += " " + p["position"].toString();
            out.push_back(line);
        }
        return out;
    }
    // Rewrites the saved record of formation 1, the first in the array: nine places for cells 0 to
    // 8, with 0 for an empty one. Acts sent before stay in acts().
    void resetDefault() {
        player->zhenfa.asArray()[0].set("positioninfo", "910101,0,0,0,920101,0,0,0,0");
    }
    // Looks the record up by formation id, not by its place in the array.
    std::string record(int id) {
        return PlayerZhenFa::of(player->zhenfa, id).positioninfo.toString();
    }

    Stage stage{1280, 960};
    SpritePtr root, popupLayer, cursorLayer;
    ArtPictures pictures;
    RecordedBoxes boxes;
    FormationEditorPort port;
    std::vector<std::string> published;
    // Points at the player that makePlayer() returned and is not owned here; null until SetUp has
    // run.
    Player* player = nullptr;
};

}  // namespace dvk::test
