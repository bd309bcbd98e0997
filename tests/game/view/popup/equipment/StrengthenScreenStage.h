/*
 * Lets a test drive the strengthening popup by pointer and read back what it sent. The port
 * forwards each call to the popup's single instance, so a test and the game code reach the same
 * object. A test usually fills the player, calls setQueue if the cool-down matters, opens the
 * popup, clicks cells and buttons, reads attempts and answers with reply. Model, popup and command
 * proxy are shared through the base fixture, so state set before opening is what the popup shows.
 */
#pragma once
// The strengthening screen on the equipment screen's stage: its host on the
// same root, its texts, the pets-and-equipment port answered by the screen
// as the program does, a clear-cooldown screen that records its openings,
// and time queue 1 made relative to the server's now.

#include <memory>

#include "EquipmentScreenStage.h"
#include "game/model/player/PlayerTimeQueue.h"
#include "game/services/IGuiScreens.h"
#include "game/services/IPetEquipmentService.h"
#include "game/util/DateUtil.h"
#include "game/view/gui/shop/EquipmentStrengthenPanel.h"
#include "game/view/popup/EquipmentStrengthenPopup.h"

namespace dvk::test {

struct StrengthenPort : IPetEquipmentService {
    void strengthenChangeTab(const std::string& id) override {
        EquipmentStrengthenPopup::instance().changeTab(id);
    }
    void strengthenResult(bool ok) override { EquipmentStrengthenPopup::instance().isSuccess(ok); }
    void strengthenUpdateTime() override { EquipmentStrengthenPopup::instance().updatetime(); }
    void showStrengthenPopup() override { EquipmentStrengthenPopup::queue(); }
};

struct ClearTimeScreens : IGuiScreens {
    void openCleanTimeQueue(std::int32_t queueId, const std::string& act,
                            std::function<void()> done) override {
        opened.push_back(std::to_string(queueId) + " " + act);
        // The callback is kept and not run, so clearing has no effect unless a test calls done
        // itself. The parameter hides the member of the same name, hence this->.
        this->done = std::move(done);
    }
    std::vector<std::string> opened;
    std::function<void()> done;
};

class StrengthenScreenStage : public EquipmentScreenStage {
protected:
    void SetUp() override {
        // The base goes first, because the lines below use root, cursorLayer, stage and context,
        // which this class does not create.
        EquipmentScreenStage::SetUp();
        AppConfig::text.populate(
            "strengthenTitle=Strengthen\nzhiye=Corps\nstrengthen=Level\nstrengthen_tip1=Chance\n"
            "strengthen_tip2=Cost\ncoin= coin\nstrengthentime=Cool-down\nstrengthen_tip3=Use "
            "points\ncleantime=Clear\nrequiresLevel=Requires level\nstrengthen_error1=Missing "
            "{0}. \nmorecout={0} more\nstrengthensuccess=Success!\nstrengthenfail=Failed\n"
            "corps_all=All corps\ncorps_weapon_1=Infantry\ncorps_weapon_2=Archer\n"
            "corps_weapon_4=Mage\nweapon=Weapon\narmor=Armour\nshoes=Shoes\nring=Ring\n"
            "weapon_811001=Bronze sword\narmor_812001=Leather armour\nclose=Close\n"
            "server_error=Server error\nerrorMsg=Message:\n");
        FormationScreenHost host;
        host.root = root.get();
        host.cursorLayer = cursorLayer.get();
        host.stageWidth = stage.stageWidth();
        // Keeps the published name and drops the object; tests check which names were announced.
        host.publish = [this](const std::string& name, DisplayObjectPtr) {
            published.push_back(name);
        };
        EquipmentStrengthenPopup::setHost(host);
        // Both objects are members passed by address, so they have to outlive the context's use of
        // them.
        context.setPetEquipment(&port);
        context.setScreens(&clearScreens);
    }

public:
    // Queue 1 with `pending` seconds still to run of `active` in all.
    void setQueue(double active, double pending) {
        const double now = DateUtil::getDatabaseMillisForRightNow() / 1000;
        player->usertimequeue().clear();
        auto q = std::make_shared<PlayerTimeQueue>();
        q->typeId = PlayerTimeQueue::STRENGTHEN;
        q->activatetime = active;
        // Back-dates the start so that the wanted rest remains: active 3600 and pending 3 give now
        // - 3597, and 3600 seconds from there end 3 seconds from now.
        q->updatetime = now - (active - pending);
        player->usertimequeue().push_back(q);
    }
    EquipmentStrengthenPopup& openStrengthen() {
        // An idle queue is added if the player has none, so one set by the test beforehand is
        // kept.
        if (!player->getPlayerTimeQueueById(PlayerTimeQueue::STRENGTHEN)) setQueue(0, 0);
        port.strengthenChangeTab("");
        port.showStrengthenPopup();
        frames(2);
        return EquipmentStrengthenPopup::instance();
    }
    EquipmentStrengthenPopup& strengthen() { return EquipmentStrengthenPopup::instance(); }
    EquipmentStrengthenPanel* strengthenCell(std::int32_t dataid) {
        for (const auto& c : strengthen().grid()->panelItems)
            if (auto* e = dynamic_cast<EquipmentStrengthenPanel*>(c.get()))
                if (e->data().isObject() && e->data()["dataid"].toInt32() == dataid) return e;
        return nullptr;
    }
    void clickCell(std::int32_t dataid) {
        auto* cell = strengthenCell(dataid);
        // A fatal assertion in a helper leaves the helper alone; the calling test runs on after
        // it.
        ASSERT_NE(cell, nullptr) << "no cell for piece " << dataid;
        click(centre(*cell->clickArea()));
    }
    // The "strengthen" commands sent: "id cost".
    std::vector<std::string> attempts() {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < proxy->sent.size(); ++i) {
            Value p = proxy->command(i)->params()[0];
            if (p["act"].toString() == "strengthen")
                out.push_back(p["id"].toString() + " " + p["cost"].toString());
        }
        return out;
    }
    // The server's answer to the last attempt.
    void reply(bool success, double active = 60) {
        // The queue starts at the present second, so all of `active` is still to run and the
        // countdown starts again.
        const double now = DateUtil::getDatabaseMillisForRightNow() / 1000;
        proxy->replyLast(Value::object(
            {{"suc", success ? 1 : 0},
             {"usertimequeueone",
              Value::object(
                  {{"typeid", 1}, {"times", 0}, {"activatetime", active}, {"updatetime", now}})}}));
    }

    StrengthenPort port;
    ClearTimeScreens clearScreens;
};

}  // namespace dvk::test
