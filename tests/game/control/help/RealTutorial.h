#pragma once
// The real step engine as the tutorial port of a screen's test: one help of
// the given steps, read through `init` as the program reads the help file,
// so the hooks a screen calls land in the controller the program runs.
// `startNewPlayer` turns the new-player mode on the way a saved step of
// 90100 does (its first row then being shown); `at` makes a step current without its actions.

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/control/help/UserHelpController.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"

namespace dvk::testing {

struct TutorialRow {
    std::int32_t id;
    const char* type = "onclick";
    const char* item = "";
    const char* enforcement = "1";
};

class RealTutorial {
public:
    // The help's id is its first step's without the last two digits.
    explicit RealTutorial(std::vector<TutorialRow> rows)
        : rows_(std::move(rows)), helpId_(rows_.empty() ? 0 : rows_.front().id / 100) {
        services().setHelp(&engine);
        read(0);
    }
    ~RealTutorial() {
        if (&services().help() == &engine) services().setHelp(nullptr);
    }
    RealTutorial(const RealTutorial&) = delete;
    RealTutorial& operator=(const RealTutorial&) = delete;

    // The help read again for a player whose saved step is 90100: the
    // new-player mode is on and the first row is shown.
    void startNewPlayer() { read(UserHelpController::NEW_PLAYER_STEP); }
    // The help read again for a player past the tutorial: no step, no
    // new-player mode.
    void reset() {
        engine.stop();
        read(0);
    }
    // A step made current (no actions), 0 for none.
    void at(std::int32_t stepId) {
        if (stepId)
            engine.setCurrentStep(stepId);
        else
            engine.stop();
    }
    // The new player's help from its start, or else a player past the
    // tutorial for whom `stepId` is current.
    void newPlayerOrAt(bool newPlayer, std::int32_t stepId) {
        if (newPlayer) {
            startNewPlayer();
        } else {
            reset();
            at(stepId);
        }
    }
    std::optional<std::int32_t> step() const { return engine.currentStepId(); }

    UserHelpController engine;

private:
    void read(std::int32_t savedStep) {
        GameObjectManager& objects = GameObjectManager::getInstance();
        std::shared_ptr<Player> active = objects.activePlayerShared();
        std::shared_ptr<Player> player = active ? active : std::make_shared<Player>();
        const std::int32_t saved = player->userTutorialStepid;
        player->userTutorialStepid = savedStep;
        if (!active) objects.setActivePlayer(player);
        engine.init(xml());
        player->userTutorialStepid = saved;
        if (!active) objects.setActivePlayer(nullptr);
    }
    std::string xml() const {
        std::ostringstream out;
        out << "<helps><help id=\"" << helpId_ << "\">";
        for (const TutorialRow& r : rows_)
            out << "<step id=\"" << r.id << "\" action_type=\"" << escaped(r.type)
                << "\" action_item=\"" << escaped(r.item) << "\" enforcement=\"" << r.enforcement
                << "\"/>";
        out << "</help></helps>";
        return out.str();
    }

    static std::string escaped(const char* text) {
        std::string out;
        for (const char* c = text; *c; ++c)
            out += *c == '&' ? std::string("&amp;") : std::string(1, *c);
        return out;
    }

    std::vector<TutorialRow> rows_;
    std::int32_t helpId_;
};

}  // namespace dvk::testing
