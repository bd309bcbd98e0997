/*
 * Opens the pre-battle popup in a test and lets the test work it with real presses, drags and
 * clicks, then read back its grid, list and buttons. SetUp builds on the editor's stage, fills in
 * the texts and the digit atlases and gives the popup its host, which must happen before
 * openPopup. Controls the popup publishes land both in the inherited name list and in a registry
 * that a tutorial can search. The position helpers need an open popup, and changes to the pets or
 * the database are made before opening it.
 */
#pragma once
// The pre-battle formation popup on the formation editor's stage: its texts,
// the digit atlases and the host, opened through the formations port, and
// the sample database with more formations or other unlock levels.

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "FormationEditorStage.h"
#include "game/view/popup/battle/StartBattlePopupInfoPopup.h"
#include "game/view/tooltip/BitmapTextFactory.h"

namespace dvk::test {

class PreBattleFormationStage : public FormationEditorStage {
protected:
    void SetUp() override {
        FormationEditorStage::SetUp();
        // Some entries are only pieces of a line, and their trailing spaces count: "Opens at level
        // " and 2 give "Opens at level 2", while "Next at level ", 12 and "!" give "Next at level
        // 12!".
        AppConfig::text.populate(
            "server_error=Server error\nerrorMsg=Message:\nerrorCode1401=Formation is empty\n"
            "zhenfa_1=Arrow\nzhenfa_2=Cross\nzhenfamiaoshu3=Opens at level \n"
            "zhenfamiaoshu10=Next at level \nzhenfamiaoshu11=!\nzhenfamiaoshu8=Use\n"
            "zhenfamiaoshu9=Upgrade\nzhenfamiaoshu12=In use\nzhenfaupgradesucces=Upgraded\n"
            "zhenfaxiaoguo1=Defence up\nzhenfamiaoshu6=Needs\nzhenfaxuqiu1=1 infantry\n"
            "Zhenfatop3=Formations\nzhenfamiaoshu1=Formation\nzhenfamiaoshu7=Page\n"
            "startFight=Page\nzhuangbei=Equip\nzhenfamiaoshu5=Level\n");
        BitmapTextFactory::setAtlasFolder(std::string(DVK_ART_DIR) + "/digits");
        FormationScreenHost screens;
        screens.root = root.get();
        screens.cursorLayer = cursorLayer.get();
        screens.stageWidth = stage.stageWidth();
        // The list keeps every publication in order, while the registry keeps the last object
        // given for a name.
        screens.publish = [this](const std::string& name, DisplayObjectPtr object) {
            published.push_back(name);
            registry[name] = std::move(object);
        };
        StartBattlePopupInfoPopup::setHost(screens);
    }
    void TearDown() override {
        BitmapTextFactory::destroyInstance();
        FormationEditorStage::TearDown();
    }

    // The HUD's registry as the published controls fill it.
    std::map<std::string, DisplayObjectPtr> registry;

    StartBattlePopupInfoPopup& popup() { return StartBattlePopupInfoPopup::instance(); }
    StartBattlePopupInfoPopup& openPopup() {
        port.openDefaultFormation();
        frames(2);
        return popup();
    }
    // Presses the real close button, so a tutorial step may refuse it. A test that needs the popup
    // gone has to check its parent afterwards.
    void closePopup() {
        auto close = popup().closeButton();
        press(centre(*close));
        release(centre(*close));
        frames(2);
    }
    std::string grid() { return popup().placement().toString(); }
    // List slots count from 1 and grid cells from 0, as in the placement text: slotCentre(1) is
    // the first slot, gridCell(0) the first cell.
    Point slotCentre(int s) { return centre(*popup().petDictionay()[s - 1]->skin()); }
    Point gridCell(int i) { return centre(*popup().prePetDictionay()[i]->skin()); }
    void click(const DisplayObject& o) {
        press(centre(o));
        release(centre(o));
    }
    // Empty slots are left out, so the size is the number of pets on the page shown, at most
    // eight.
    std::vector<std::string> listed() {
        std::vector<std::string> kinds;
        for (const auto& slot : popup().petDictionay())
            if (slot->playerPet()) kinds.push_back(slot->playerPet()->itemid());
        return kinds;
    }
    // The list slot (from 1) showing a kind, 0 for none.
    int slotOf(const std::string& kind) {
        // Searches the page shown only and returns the first match. The 0 for none must not go on
        // to slotCentre, which would then read slot -1.
        for (int s = 1; s <= 8; ++s)
            if (auto& p = popup().petDictionay()[s - 1]->playerPet(); p && p->itemid() == kind)
                return s;
        return 0;
    }
    void addPet(const std::string& kind) {
        auto p = std::make_shared<PlayerPet>();
        p->setItemid(kind);
        player->pets().push_back(p);
    }
    // A name the page does not have gives false too, the same answer as for a disabled part.
    bool enabled(const char* part) {
        auto b = popup().page2()->getChildByName(part);
        return b && b->mouseEnabled();
    }
    bool visible(const char* part) {
        auto b = popup().page2()->getChildByName(part);
        return b && b->visible();
    }
    // The sample database with more formations (ids 5 to 12 open at level 1)
    // or other unlock levels for 1 to 4.
    void loadFormations(const std::vector<int>& unlockLevels, int extra) {
        // Level n of the list goes to formation n + 1, counting from 0. The rows are edited as
        // text before loading. A failed ASSERT leaves this helper only, not the calling test.
        std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml");
        std::stringstream all;
        all << in.rdbuf();
        std::string xml = all.str();
        for (int id = 1; id <= static_cast<int>(unlockLevels.size()); ++id) {
            // The closing quote belongs to the key, so that id 1 does not match id 12.
            const std::string key = "<ZhenFa id=\"" + std::to_string(id) + "\"";
            const auto at = xml.find(key);
            ASSERT_NE(at, std::string::npos);
            // 14 is the length of unlock_level=" with its quote, so u is the first digit and the
            // replacement runs up to the closing quote, whatever the number of digits.
            const auto u = xml.find("unlock_level=\"", at) + 14;
            xml.replace(u, xml.find('"', u) - u, std::to_string(unlockLevels[id - 1]));
        }
        std::string rows;
        for (int id = 5; id < 5 + extra; ++id)
            rows += "<ZhenFa id=\"" + std::to_string(id) +
                    "\" name=\"zhenfa_1\" position=\"0,4,8\" level=\"1,1,1\" unlock_level=\"1\" "
                    "cash_cost=\"0\" require=\"1\" effect=\"1\"/>\n";
        // The new rows go in after the line of formation 4, so that element has to stand on one
        // line of the database.
        const auto four = xml.find("<ZhenFa id=\"4\"");
        xml.insert(xml.find('\n', four) + 1, rows);
        auto r = GameObjectManager::getInstance().loadFromText(xml, "database.local.xml");
        ASSERT_TRUE(r.ok) << r.error;
    }
};

}  // namespace dvk::test
