/*
 * Sets up a stage on which popups can be shown, timed and observed without a real clock or real
 * sound. The fixture attaches its layer to the single PopupManager; a test then creates a popup,
 * adds it through the manager, moves virtual time with advance and reads the log, the sounds or
 * the popup itself. The manager, services, symbol registry and tweens are shared by the whole
 * process, so the destructor has to take back the sound, the running tweens and the symbols before
 * the next test.
 */
#pragma once
// A stage with a popup layer that the manager shows into, a popup that
// writes what happens to it into a shared log, and the UI art.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/GameServices.h"
#include "game/services/ISoundService.h"
#include "game/view/popup/Popup.h"
#include "game/view/popup/PopupEvent.h"
#include "game/view/popup/PopupManager.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"

namespace dvk::test {

using Log = std::vector<std::string>;

class LoggingPopup : public Popup {
    friend class Popup;

public:
    // This and deactivate only count and log; the base versions are not called.
    void activate() override { note("activate"); }
    void deactivate() override { note("deactivate"); }
    void dispose() override {
        // The base goes first, so the log entry means that its disposal is complete.
        Popup::dispose();
        note("dispose");
    }
    std::string name;
    Log* log = nullptr;
    int activations = 0, deactivations = 0;

    void note(const std::string& what) {
        // The counters grow even when no log is set.
        if (what == "activate") ++activations;
        if (what == "deactivate") ++deactivations;
        if (log) log->push_back(name + " " + what);
    }

protected:
    LoggingPopup(double w, double h, int align = 0) : Popup(w, h, align) {}
};

// Keeps the ids of the effects played.
struct RecordingSound : ISoundService {
    bool playSoundFX(const std::string& id) override {
        played.push_back(id);
        return true;
    }
    std::vector<std::string> played;
};

class PopupStage : public ::testing::Test {
protected:
    explicit PopupStage(int w = 1024, int h = 768) : stage(w, h) {
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        layer = std::make_shared<Sprite>();
        layer->setName("popupContainer");
        stage.addChild(layer);
        PopupHost host;
        host.layer = layer;
        host.stageWidth = w;
        host.stageHeight = h;
        host.stage = &stage;
        host.showCursor = [this] { ++plainPointer; };
        host.hideCursor = [this] { ++mapCursors; };
        manager().attach(host);
        services().setSound(&sound);
    }
    ~PopupStage() override {
        // The services hold a pointer to a member of this fixture, which is about to be destroyed.
        services().setSound(nullptr);
        // A test may end in the middle of a slide, and its tweens must not run on into the next
        // test.
        Tween::killAll();
        SymbolRegistry::global().clear();
    }
    static PopupManager& manager() { return PopupManager::instance(); }

    std::shared_ptr<LoggingPopup> popup(const std::string& name, double w = 400, double h = 300,
                                        int align = 0) {
        auto p = Popup::create<LoggingPopup>(w, h, align);
        // Name and log are set only after the creation, so anything noted while the popup is being
        // built does not reach the log.
        p->name = name;
        p->log = &log;
        return p;
    }
    // Runs the virtual clock and brings the tweens to its time.
    void advance(double ms) {
        // The clock moves first because the tweens take their positions from its time.
        rt.advance(ms);
        TweenEngine::instance().update();
    }

    // Declared first, so the virtual clock is there before the stage is built and is destroyed
    // after it.
    ScopedVirtualRuntime rt;
    Stage stage;
    SpritePtr layer;
    Log log;
    RecordingSound sound;
    std::vector<std::string>& sounds = sound.played;
    int plainPointer = 0, mapCursors = 0;
};

}  // namespace dvk::test
