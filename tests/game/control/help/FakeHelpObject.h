#pragma once
// What the help-head and help-walk tests share: a map object that replays
// helps as the owner's buildings do (pending confirmations, a bubble over
// itself, an 800 ms replay that reports to the walk, or none when it has
// nothing to do), a recording command sender, and a game stage on a
// virtual clock with the objects found by their server id.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/control/help/HelpController.h"
#include "game/control/help/HelpUserTip.h"
#include "game/model/IHelp.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/view/context/ConfirmHelpUserHeadContext.h"
#include "game/view/iso/GameIsoStage.h"
#include "iso/IsoMapEntity.h"
#include "iso/IsoStageConstants.h"
#include "proxy/IAmfCommand.h"
#include "runtime/Runtime.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"

namespace dvk::testing {

// What happened, in order, across all the objects of a test.
struct HelpLog {
    std::vector<std::string> lines;
    // The name under the walking head at each replay.
    std::vector<std::string> heads;
    void add(const std::string& line) { lines.push_back(line); }
};

class FakeHelpObject : public iso::IsoMapEntity, public IHelp {
public:
    static constexpr double BAR_MS = 800;

    FakeHelpObject(std::string dataid, HelpLog& log) : dataid(std::move(dataid)), log_(log) {}

    // --- IHelp, as the owner's map objects answer it
    void doHelp() override {
        log_.add("doHelp " + dataid);
        const auto& tip = HelpController::instance().helpUserTip();
        log_.heads.push_back(tip ? tip->nameText() : "no head");
        showConfirmHelpProgressBar(
            [this] { HelpController::instance().deleOneIhelpObject(*this); });
    }
    std::string getHelpImage() const override { return image; }
    Value getHelpUser() const override { return pending.empty() ? Value() : pending[0].user; }
    void showHelpConfirm() override {
        if (pending.empty()) return;
        const int uid = pending[0].user["gameuid"].toInt32();
        if (bubble && bubble->gameuid() == uid) return;
        hideHelpConfirm();
        bubble = std::make_shared<ConfirmHelpUserHeadContext>(pending[0].user, pending[0].helpInfo,
                                                              this);
        if (isoStage()) isoStage()->addObject(bubble, iso::IsoStageConstants::OVERLAY_SCENE);
        bubble->moveTo(x(), y(), height());
    }
    void hideHelpConfirm() override {
        if (!bubble) return;
        if (isoStage()) isoStage()->removeObject(bubble.get(), false);
        bubble->dispose();
        bubble.reset();
    }
    void initHelpConfirmInfo(const Value& user, const Value& helpInfo) override {
        pending.push_back({user, helpInfo});
    }
    // With nothing to do it reports at once, so the walk goes on.
    void showConfirmHelpProgressBar(std::function<void()> callback) override {
        if (nothingToDo) {
            log_.add("nothing " + dataid);
            callback();
            return;
        }
        bar_ = Runtime::scheduler().timeout(BAR_MS, [this, callback] {
            releaseHelpStatus();
            log_.add("helped " + dataid);
            callback();
        });
    }
    std::vector<HelpConfirmation>& helpContentArray() override { return pending; }
    void showHelpLighted(bool on) override { lighted = on; }
    void setHelpImage(const std::string& url) override { image = url; }
    void setHelpStatus() override { waiting = true; }
    void releaseHelpStatus() override { waiting = false; }

    std::string dataid;
    std::vector<HelpConfirmation> pending;
    std::shared_ptr<ConfirmHelpUserHeadContext> bubble;
    std::string image;
    bool lighted = false, waiting = false, nothingToDo = false;

private:
    HelpLog& log_;
    TimerHandle bar_;
};

struct RecordingSender : ICommandSender {
    std::vector<std::shared_ptr<IAmfCommand>> sent;
    void sendCommand(std::shared_ptr<IAmfCommand> c) override { sent.push_back(std::move(c)); }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& c : sent) {
            const Value p = c->params()[0];
            out.push_back(c->command() + " " + p["fgameuid"].toString() + " " +
                          p["type"].toString());
        }
        return out;
    }
};

inline Value helpEntries(std::initializer_list<int> dataids) {
    Value list = Value::array();
    for (int id : dataids) list.push(Value::object({{"dataid", id}, {"helptype", "harvest"}}));
    return list;
}

inline Value friendRecord(int gameuid, const Value& content = Value::array()) {
    return Value::object({{"id", gameuid},
                          {"gameuid", gameuid},
                          {"name", "Friend" + std::to_string(gameuid)},
                          {"photoSmall", "photo" + std::to_string(gameuid) + ".png"},
                          {"content", content}});
}

class HelpHeadTest : public ::testing::Test {
protected:
    void SetUp() override {
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        AppConfig::text.populate("accept=Accept\ncancel=Cancel\n");
        context.setCommands(&sender);
        stage->onOverSpecialUI = [this](bool over) { overSpecialUI = over; };
        HelpController::instance().setObjectLookup([this](const std::string& id) -> IHelp* {
            auto it = objects.find(id);
            return it == objects.end() ? nullptr : it->second.get();
        });
    }
    void TearDown() override {
        HelpController::instance().stop();
        for (auto& [id, o] : objects) o->hideHelpConfirm();
        AppConfig::clear();
    }

    // An object with the server id on the stage at the world point.
    FakeHelpObject& object(int dataid, double x, double y, double height = 40) {
        auto o = std::make_shared<FakeHelpObject>(std::to_string(dataid), log);
        o->setSize(60, 60, height);
        stage->addObject(o);
        o->moveTo(x, y, 0);
        objects[o->dataid] = o;
        return *o;
    }
    // The friend's helps handed to the object, as the friend bar does.
    void hand(FakeHelpObject& o, const Value& record) {
        o.initHelpConfirmInfo(record, record["content"]);
        o.showHelpConfirm();
    }

    ScopedVirtualRuntime runtime;
    GameServices context;
    RecordingSender sender;
    HelpLog log;
    bool overSpecialUI = false;
    std::shared_ptr<GameIsoStage> stage = std::make_shared<GameIsoStage>(1024, 768);
    std::map<std::string, std::shared_ptr<FakeHelpObject>> objects;
};

}  // namespace dvk::testing
