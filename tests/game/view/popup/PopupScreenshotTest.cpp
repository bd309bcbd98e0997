// What the popups look like on a 1024 by 768 stage, over a patterned ground
// so that the backdrop's dimming shows.
#include <gtest/gtest.h>

#include "PopupTestSupport.h"
#include "Screenshot.h"
#include "game/util/AppConfig.h"
#include "game/view/popup/ConfirmPopup.h"
#include "game/view/popup/error/MapLoadErrorPopup.h"
#include "game/view/popup/error/RestartApplicationPopup.h"
#include "game/view/popup/error/ServerErrorPopup.h"
#include "game/view/popup/shared/GenericPopup.h"
#include "game/view/popup/transitions/PopupTransitionType.h"

namespace dvk::test {
namespace {

// A generic popup whose content is drawn in code. The box spans x from 40 to 460 of 500 and y from
// 60 to 260 of 320, which leaves equal margins at its sides.
class TitledGeneric : public GenericPopup {
    friend class Popup;

protected:
    TitledGeneric() : GenericPopup(500, 320) {}
    void finishConstruction() override {
        // The base step runs first, and the title and the box are added to the popup it has
        // finished.
        GenericPopup::finishConstruction();
        setTitle("Drawn popup");
        auto box = std::make_shared<Sprite>();
        box->graphics().beginFill(0x3b6579);
        box->graphics().drawRect(40, 60, 420, 200);
        box->graphics().endFill();
        addChild(box);
    }
};

class PopupPictures : public PopupStage {
protected:
    PopupPictures() {
        // The texts are put in place before a test creates its popup, so the pictures show these
        // words.
        AppConfig::text.populate(
            "ok=OK\ncancel=Cancel\nrefresh_game=Reload\n"
            "invalidSessionPopupTitle=Session ended\n"
            "invalidSessionPopupBody=Please log in again.\n");
        ground = std::make_shared<Sprite>();
        // Eight stripes of 128 cover the full width of 1024 in two alternating colours.
        for (int i = 0; i < 8; ++i) {
            ground->graphics().beginFill(i % 2 ? 0x3ba353 : 0x1a89b5);
            ground->graphics().drawRect(i * 128, 0, 128, 768);
            ground->graphics().endFill();
        }
        // The base constructor has already put the popup layer on the stage, so index 0 slides the
        // ground in beneath it.
        stage.addChildAt(ground, 0);
    }
    // The texts are static and outlive the fixture, so they are emptied for the tests that follow
    // in the same process.
    ~PopupPictures() override { AppConfig::text.populate(""); }
    ::testing::AssertionResult looksLike(const std::string& name) {
        testing::ScreenshotOptions o;
        // The picture has the size of the fixture's default stage. Both have to change together,
        // and so do the stripes.
        o.width = 1024;
        o.height = 768;
        return testing::matchesScreenshot(stage, "popup/" + name, o);
    }
    // Without cancel an empty function is passed, which gives the box its single button.
    std::shared_ptr<ConfirmPopup> confirm(const std::string& text, bool cancel) {
        return Popup::create<ConfirmPopup>(
            text, [] {}, cancel ? std::function<void()>([] {}) : nullptr);
    }
    SpritePtr ground;
};

TEST_F(PopupPictures, ConfirmBoxWithOneButton) {
    manager().addPopup(confirm("The game was updated.", false), true, {},
                       PopupPriorities::IMMEDIATE);
    EXPECT_TRUE(looksLike("confirm_one_button"));
}

TEST_F(PopupPictures, ConfirmBoxWithTwoButtons) {
    manager().addPopup(confirm("Do you want to leave the game?", true), true, {},
                       PopupPriorities::IMMEDIATE);
    EXPECT_TRUE(looksLike("confirm_two_buttons"));
}

TEST_F(PopupPictures, APopupStackedByImmediate) {
    auto below = Popup::create<TitledGeneric>();
    manager().addPopup(below);
    // IMMEDIATE shows the box over the open popup instead of letting it wait until that one
    // closes.
    manager().addPopup(confirm("Stacked over the open popup.", false), true, {},
                       PopupPriorities::IMMEDIATE);
    EXPECT_TRUE(looksLike("stacked_immediate"));
}

TEST_F(PopupPictures, TheErrorPopups) {
    {
        auto p = Popup::create<ServerErrorPopup>("The server could not be reached.", "", nullptr);
        manager().addPopupInFront(p);
        EXPECT_TRUE(looksLike("server_error"));
        // Each popup is closed before the next is shown, so no picture has an earlier popup in it.
        p->onClickClose();
    }
    {
        auto p = Popup::create<MapLoadErrorPopup>();
        manager().addPopup(p);
        EXPECT_TRUE(looksLike("map_load_error"));
        p->onClickClose();
    }
    {
        auto p = Popup::create<RestartApplicationPopup>("SESSION_INVALID", [] {});
        manager().addPopup(p, true, {}, PopupPriorities::IMMEDIATE);
        // Moves no time, but still runs the clock and the tweens once, so work due at the present
        // moment is done before the picture is taken.
        advance(0);
        EXPECT_TRUE(looksLike("restart"));
    }
}

TEST_F(PopupPictures, AGenericPopup) {
    manager().addPopup(Popup::create<TitledGeneric>());
    EXPECT_TRUE(looksLike("generic"));
}

TEST_F(PopupPictures, ASlideHalfWay) {
    manager().addPopup(confirm("Sliding in from the left.", false), true, {},
                       PopupPriorities::IMMEDIATE, PopupTransitionType::SLIDE_IN_LEFT_OUT_RIGHT);
    // The slide waits 250 ms and then moves for 400, so this is half of its time and not half of
    // its way: the quintic ease has already covered 1 - 0.5^5, about 97 percent.
    advance(250 + 200);
    EXPECT_TRUE(looksLike("slide_half_way"));
}

}  // namespace
}  // namespace dvk::test
