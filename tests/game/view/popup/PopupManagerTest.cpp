// The popup queue: showing, stacking, removal order and the mended faults.
#include <gtest/gtest.h>

#include "PopupTestSupport.h"

namespace dvk::test {
namespace {

class PopupManagerTest : public PopupStage {
protected:
    // The manager's events go into the same log that the popups write to, so a test can check the
    // order across both. The casts hold because every popup made in these tests is a LoggingPopup.
    PopupManagerTest() {
        listeners += manager().listen(PopupEvent::OPEN, [this](Event& e) {
            log.push_back("OPEN " + static_cast<LoggingPopup*>(e.as<PopupEvent>()->popup)->name);
        });
        listeners += manager().listen(PopupEvent::CLOSE, [this](Event& e) {
            log.push_back("manager CLOSE " +
                          static_cast<LoggingPopup*>(e.as<PopupEvent>()->popup)->name);
        });
        listeners += manager().listen(PopupManagerEvent::QUEUE_EMPTY,
                                      [this](Event&) { log.push_back("QUEUE_EMPTY"); });
    }
    // Lists names from the bottom of the stack to the top, in the order in which the popups were
    // shown.
    std::vector<std::string> shownNames() const {
        std::vector<std::string> out;
        for (const auto& p : manager().activePopups())
            out.push_back(static_cast<LoggingPopup*>(p.get())->name);
        return out;
    }
    std::vector<std::string> waitingNames() const {
        std::vector<std::string> out;
        for (const auto& p : manager().queuedPopups())
            out.push_back(static_cast<LoggingPopup*>(p.get())->name);
        return out;
    }
    // Keeps the manager's listeners for as long as the fixture lives, since they write to its log.
    ListenerGroup listeners;
};

TEST_F(PopupManagerTest, QueueCases) {
    // Each step is one action with the full state expected after it: the stack, the queue and the
    // current popup.
    struct Step {
        const char* action;  // "add NAME", "now NAME" (IMMEDIATE), "close NAME"
        std::vector<std::string> shown, waiting;
        const char* current;  // "" for none
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the second case D is added as IMMEDIATE while B and C wait. D joins the end of the queue,
    // and B, its head, is shown over A. When B closes, A is still open but there is no current
    // popup, and C has to wait until A closes too.
    const std::vector<Case> cases = {
        {"a second sequential popup waits",
         {{"add A", {"A"}, {}, "A"}, {"add B", {"A"}, {"B"}, "A"}, {"close A", {"B"}, {}, "B"}}},
        {"IMMEDIATE shows the head of the queue; the new one keeps its place",
         {{"add A", {"A"}, {}, "A"},
          {"add B", {"A"}, {"B"}, "A"},
          {"add C", {"A"}, {"B", "C"}, "A"},
          {"now D", {"A", "B"}, {"C", "D"}, "B"},
          {"close B", {"A"}, {"C", "D"}, ""},
          {"close A", {"C"}, {"D"}, "C"},
          {"close C", {"D"}, {}, "D"}}},
        {"closing a stacked popup leaves the one below open",
         {{"add A", {"A"}, {}, "A"},
          {"now B", {"A", "B"}, {}, "B"},
          {"close B", {"A"}, {}, ""},
          {"close A", {}, {}, ""}}},
        {"removing a waiting popup takes it out of the queue",
         {{"add A", {"A"}, {}, "A"},
          {"add B", {"A"}, {"B"}, "A"},
          {"close B", {"A"}, {}, "A"},
          {"close A", {}, {}, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::shared_ptr<LoggingPopup>> popups;
        for (const Step& s : c.steps) {
            std::string act = s.action;
            // The action is split at its first space, so "add A" gives the verb add and the name
            // A.
            std::string verb = act.substr(0, act.find(' ')), who = act.substr(act.find(' ') + 1);
            SCOPED_TRACE(act);
            // A popup is made the first time its name occurs and then reused, so a later close
            // acts on the very object that was added.
            if (!popups[who]) popups[who] = popup(who);
            if (verb == "add") manager().addPopup(popups[who]);
            if (verb == "now")
                manager().addPopup(popups[who], true, {}, PopupPriorities::IMMEDIATE);
            if (verb == "close") popups[who]->onClickClose();
            EXPECT_EQ(shownNames(), s.shown);
            EXPECT_EQ(waitingNames(), s.waiting);
            // With no current popup the pointer is null; the cast keeps it null and the next check
            // turns it into the empty name.
            auto* cur = static_cast<LoggingPopup*>(manager().currentPopup().get());
            EXPECT_EQ(cur ? cur->name : "", s.current);
            EXPECT_EQ(manager().isActive(), !s.shown.empty());
        }
        // A case may end with a popup still open, as the second does with D. The manager outlives
        // the case, so it must be emptied before the next one starts.
        manager().closeAll();
        ASSERT_FALSE(manager().isActive());
    }
}

TEST_F(PopupManagerTest, ShowingAndClosingRunTheirStepsInOrder) {
    auto a = popup("A");
    ListenerHandle onPopup =
        a->listen(PopupEvent::CLOSE, [this](Event&) { log.push_back("A CLOSE"); });
    manager().addPopup(a);
    ASSERT_TRUE(manager().propertiesOf(a.get()));
    SpritePtr backdrop = manager().propertiesOf(a.get())->background;
    ASSERT_TRUE(backdrop);
    // The backdrop lies directly under its popup and covers the whole 1024 x 768 area, so it is
    // also above anything that was shown earlier.
    EXPECT_EQ(layer->getChildIndex(backdrop.get()), layer->getChildIndex(a.get()) - 1);
    EXPECT_EQ(backdrop->getBounds(nullptr), (Rect{0, 0, 1024, 768}));
    EXPECT_EQ(log, (Log{"A activate", "OPEN A"}));
    EXPECT_EQ(plainPointer, 1);

    log.clear();
    a->onClickClose();
    // The popup hears CLOSE twice: its own request and the finished removal.
    EXPECT_EQ(log, (Log{"A CLOSE", "A deactivate", "A CLOSE", "manager CLOSE A", "A dispose",
                        "QUEUE_EMPTY"}));
    // Both are taken off the layer, and the manager no longer knows the popup. QUEUE_EMPTY comes
    // last in the log, after the popup has been disposed.
    EXPECT_EQ(backdrop->parent(), nullptr);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_FALSE(manager().holds(a.get()));
    EXPECT_EQ(mapCursors, 1);
}

TEST_F(PopupManagerTest, QueueEmptyForAListenerAddedWhileIdle) {
    log.clear();
    int early = 0, late = 0;
    // Adding this listener while no popup is open sends the event at once, so a late listener does
    // not wait for a queue that is already empty.
    manager().addEventListener(PopupManagerEvent::QUEUE_EMPTY, [&](Event&) { ++early; });
    // Every QUEUE_EMPTY listener hears it, the earlier ones too.
    EXPECT_EQ(early, 1);
    EXPECT_EQ(log, (Log{"QUEUE_EMPTY"}));
    manager().addPopup(popup("A"));
    // While A is open the queue is not empty, so adding a listener sends nothing to the new one or
    // to the earlier one.
    manager().addEventListener(PopupManagerEvent::QUEUE_EMPTY, [&](Event&) { ++late; });
    EXPECT_EQ(late, 0);
    EXPECT_EQ(early, 1);
}

TEST_F(PopupManagerTest, RemovingWhatTheManagerDoesNotHoldOnlyLogs) {
    auto stray = popup("S");
    log.clear();
    // This popup was never added, so no close, deactivate or dispose step may run for it.
    manager().removePopup(stray);
    EXPECT_EQ(log, Log{});

    auto a = popup("A");
    manager().addPopup(a);
    a->onClickClose();
    log.clear();
    // A second close of a removed popup: no second CLOSE, no QUEUE_EMPTY.
    a->onClickClose();
    EXPECT_EQ(log, Log{});
}

TEST_F(PopupManagerTest, AWalkOverTheActivePopupsMayCloseThem) {
    auto a = popup("A"), b = popup("B"), c = popup("C");
    manager().addPopup(a);
    manager().addPopup(b, true, {}, PopupPriorities::IMMEDIATE);
    manager().addPopup(c, true, {}, PopupPriorities::IMMEDIATE);
    // Each close changes the manager's own list during the loop. The walk is valid only if
    // activePopups() hands out a list that those changes do not touch. A sum of 3 shows that no
    // popup was skipped.
    for (const auto& p : manager().activePopups()) p->onClickClose();
    EXPECT_FALSE(manager().isActive());
    EXPECT_EQ(a->deactivations + b->deactivations + c->deactivations, 3);
}

TEST_F(PopupManagerTest, APopupClosedFromOutsideTheLayerIsNotDisposed) {
    auto a = popup("A");
    manager().addPopup(a);
    // Someone else has already taken the popup off the layer. The manager still deactivates it and
    // reports the close, but the dispose step of a normal close is left out.
    a->removeFromParent();
    log.clear();
    manager().removePopup(a);
    EXPECT_EQ(log, (Log{"A deactivate", "manager CLOSE A", "QUEUE_EMPTY"}));
}

TEST_F(PopupManagerTest, InFrontShowsAtOnceOverEverythingWithItsOwnBackdrop) {
    auto a = popup("A"), b = popup("B"), err = popup("E");
    manager().addPopup(a);
    manager().addPopup(b);
    // Unlike an IMMEDIATE add, which would have shown the waiting B, this shows the given popup
    // itself and leaves the queue as it was.
    manager().addPopupInFront(err);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"A", "E"}));
    EXPECT_EQ(waitingNames(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(layer->getChildIndex(err.get()), layer->numChildren() - 1);
    SpritePtr backdrop = manager().propertiesOf(err.get())->background;
    EXPECT_EQ(layer->getChildIndex(backdrop.get()), layer->getChildIndex(err.get()) - 1);
    // Asked again while it shows, it stays as it is.
    manager().addPopupInFront(err);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"A", "E"}));
}

TEST_F(PopupManagerTest, ACloseListenerThatAddsAPopupSeesItShown) {
    auto a = popup("A"), b = popup("B");
    ListenerHandle h = a->listen(PopupEvent::CLOSE, [&](Event&) {
        // A hears CLOSE twice, first while it is still on the layer. The parent check holds the
        // add back until A has been removed, and the holds check prevents adding B a second time.
        if (!manager().holds(b.get()) && !a->parent()) manager().addPopup(b);
    });
    manager().addPopup(a);
    a->onClickClose();
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(manager().currentPopup(), b);
}

TEST_F(PopupManagerTest, ANullPopupIsRefused) {
    manager().addPopup(nullptr);
    EXPECT_FALSE(manager().isActive());
}

TEST_F(PopupManagerTest, AFullScreenChangeRemakesTheCurrentBackdrop) {
    auto a = popup("A");
    manager().addPopup(a);
    // Holding the old backdrop in a shared pointer lets the test check afterwards that it was
    // taken off the layer.
    SpritePtr before = manager().propertiesOf(a.get())->background;
    // The manager makes a new backdrop rather than resizing the old one. It must go back directly
    // under the popup, or it would cover it.
    stage.setFullScreen(true);
    SpritePtr after = manager().propertiesOf(a.get())->background;
    EXPECT_NE(before, after);
    EXPECT_EQ(before->parent(), nullptr);
    EXPECT_EQ(layer->getChildIndex(after.get()), layer->getChildIndex(a.get()) - 1);
}

}  // namespace
}  // namespace dvk::test
