/*
 * Loads a symbol library into the global registry and builds a fixed 1024x768 scene from it: a
 * gradient sky, a panel, two buttons and a spinner. Clips are created by symbol name and their
 * text fields looked up by child name; a missing clip ends the build with false, while a missing
 * text field is just left unset. The working button gets its looks and click action from
 * makeButton, and its click writes back into the panel's text.
 */
#include "DemoScene.h"

#include "runtime/Log.h"
#include "runtime/display/Clip.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk::demo {

namespace {
// Over, out and press looks of a four-frame button clip.
void makeButton(const ClipPtr& b, const std::string& label, std::function<void()> onClick) {
    b->setButtonMode(true);
    b->setMouseChildren(false);
    if (auto t = b->getChild<TextField>("ButtonText")) t->setText(label);
    // The listeners capture a plain pointer because the clip itself holds them; capturing the
    // ClipPtr would make the clip keep itself alive.
    b->addEventListener(MouseEvent::ROLL_OVER, [c = b.get()](Event&) { c->gotoAndStop("over"); });
    b->addEventListener(MouseEvent::ROLL_OUT, [c = b.get()](Event&) { c->gotoAndStop("up"); });
    b->addEventListener(MouseEvent::MOUSE_DOWN, [c = b.get()](Event&) { c->gotoAndStop("down"); });
    b->addEventListener(MouseEvent::CLICK, [c = b.get(), fn = std::move(onClick)](Event&) {
        // The pointer is still on the button after a click, so it returns to the hover look, not
        // to "up".
        c->gotoAndStop("over");
        if (fn) fn();
    });
}
}  // namespace

bool buildScene(Stage& stage, const std::string& libraryPath) {
    auto& reg = SymbolRegistry::global();
    try {
        reg.load(libraryPath);
    } catch (const std::exception& e) {
        log::error(std::string("displaydemo: ") + e.what());
        return false;
    }
    stage.setBackgroundColor(0x203040);

    auto sky = std::make_shared<Shape>();
    // The stops are fractions of the line from y 0 to y 768, so the middle colour sits at 0.8 *
    // 768 = 614.4, near the bottom.
    sky->graphics().beginGradientFill({{0, 0x3a6ea5, 1}, {0.8, 0x9ac6e8, 1}, {1, 0xd8ecf8, 1}},
                                      {0, 0}, {0, 768});
    sky->graphics().drawRect(0, 0, 1024, 768);
    stage.addChild(sky);

    auto panel = reg.createClip("dvk.gameUI.Panel");
    if (!panel) return false;
    panel->setPosition(312, 200);
    stage.addChild(panel);
    if (auto title = panel->getChild<TextField>("TitleText")) title->setText("Display demo");
    auto desc = panel->getChild<TextField>("descText");
    if (desc) {
        desc->setWordWrap(true);
        desc->setHtmlText(
            "A <b>panel</b>, two buttons and this text come from the generated symbol library. "
            "<font color=\"#a02010\">Hover</font> and click the green button.");
    }
    panel->setFilters({DropShadowFilter{6, 45, 0x000000, 0.5, 8, 8, 1}});

    auto ok = reg.createClip("dvk.gameUI.CommonButton");
    auto off = reg.createClip("dvk.gameUI.CommonButton");
    if (!ok || !off) return false;
    int clicks = 0;
    // The count lives in the lambda's own copy, which is why it is mutable: the first click shows
    // 1, the second 2, and the outer variable stays 0.
    makeButton(ok, "Start", [desc, clicks]() mutable {
        if (desc) desc->setText("Clicked " + std::to_string(++clicks) + " time(s).");
    });
    ok->setPosition(372, 430);
    // This button never passes through makeButton, so no listener moves it off frame 4 or reacts
    // to a click.
    off->gotoAndStop(4);
    if (auto t = off->getChild<TextField>("ButtonText")) t->setText("Locked");
    off->setPosition(532, 430);
    stage.addChild(ok);
    stage.addChild(off);

    auto spinner = reg.createClip("dvk.gameUI.AreaLoadingScreen");
    if (!spinner) return false;
    spinner->setScale(0.5);
    spinner->setPosition(-100, 400);
    if (auto t = spinner->getChild<TextField>("loadText")) t->setText("Loading art...");
    stage.addChild(spinner);
    return true;
}

}  // namespace dvk::demo
