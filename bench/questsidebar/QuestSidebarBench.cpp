// A scroll step of the quest sidebar over 20 buttons (the step, every
// button's slide run to its end, the frame drawn) beside moving the same
// sprites to the same places by hand and drawing the frame. Compare the
// ratio.
#include <benchmark/benchmark.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "game/quest/Quest.h"
#include "game/view/quest/QuestsUI.h"
#include "runtime/Runtime.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"

namespace {

using namespace dvk;

constexpr int kButtons = 20;

struct Sidebar {
    ScopedVirtualRuntime rt;
    Stage stage{200, 600};
    pugi::xml_document doc;
    std::vector<std::unique_ptr<Quest>> quests;
    EventDispatcher questEvents;
    std::shared_ptr<QuestsUI> ui;
    int way = -1;

    Sidebar() {
        if (!SymbolRegistry::global().has(QuestsUI::UP_ART))
            SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        std::string xml = "<quests>";
        for (int i = 1; i <= kButtons; ++i)
            xml += "<quest id=\"" + std::to_string(i) + "\" icon=\"i\" visible=\"1\"/>";
        xml += "</quests>";
        doc.load_string(xml.c_str());
        for (auto node : doc.child("quests").children("quest"))
            quests.push_back(std::make_unique<Quest>(node));
        ui = std::make_shared<QuestsUI>(questEvents);
        stage.addChild(ui);
        for (auto& q : quests) ui->addNewQuestButton(*q);
        ui->layoutNow();
        finishSlides();
        stage.render();
    }
    void finishSlides() {
        rt.advance(600);
        TweenEngine::instance().update();
    }
    // Down to the end, then up to the start, one step at a time.
    void step() {
        if (ui->scrollPosition() <= QuestsUI::WINDOW - kButtons) way = 1;
        if (ui->scrollPosition() >= 0) way = -1;
        if (way < 0)
            ui->scrollDown();
        else
            ui->scrollUp();
    }
};

void BM_SidebarScrollStep20Buttons(benchmark::State& state) {
    Sidebar s;
    for (auto _ : state) {
        s.step();
        s.finishSlides();
        benchmark::DoNotOptimize(s.stage.renderChanges());
    }
}
BENCHMARK(BM_SidebarScrollStep20Buttons)->Unit(benchmark::kMicrosecond);

// Its baseline: the same buttons put at their new slots' places by hand.
void BM_MoveSidebarSpritesByHand(benchmark::State& state) {
    Sidebar s;
    int scroll = 0, way = -1;
    for (auto _ : state) {
        if (scroll <= QuestsUI::WINDOW - kButtons) way = 1;
        if (scroll >= 0) way = -1;
        scroll += way;
        const auto& buttons = s.ui->buttons();
        for (int i = 0; i < kButtons; ++i) {
            const int slot = scroll + i;
            const bool inside = slot >= 0 && slot < QuestsUI::WINDOW;
            auto& b = *buttons[static_cast<std::size_t>(i)];
            b.setY(QuestButton::SLOT * slot);
            b.setAlpha(inside ? 1 : 0);
            b.setVisible(inside);
            b.setMouseEnabled(inside);
        }
        s.rt.advance(600);
        benchmark::DoNotOptimize(s.stage.renderChanges());
    }
}
BENCHMARK(BM_MoveSidebarSpritesByHand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
