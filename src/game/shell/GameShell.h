#pragma once
// The start-up shell: covers the screen, loads the four start files and the
// game module side by side, hands everything to the game root once, and
// uncovers the game when the root reports its first map. A load that fails
// and a start-up the root abandons are shown with the reason and a retry.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/GameConfiguration.h"
#include "game/services/IGame.h"
#include "game/shell/IShellView.h"
#include "game/shell/IStartFileSource.h"
#include "game/shell/LanguageTable.h"
#include "game/shell/ShellLoadProgress.h"
#include "game/shell/StartParameters.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class GameShell {
public:
    static constexpr double ACTIVE_FRAME_RATE = 35;
    static constexpr double BACKGROUND_FRAME_RATE = 4;

    enum class Phase { Covered, Loading, HandedOver, Uncovered };

    // `loadModule` gives the game root; the game is linked in, so its step
    // completes on the next turn.
    GameShell(IShellView& view, IStartFileSource& files, std::function<IGame*()> loadModule);
    ~GameShell();
    static GameShell* instance() { return instance_; }

    // Attaches to the stage: splash, start parameters, the five loads.
    void start(const StartParameterInputs& inputs);

    void onActivate() { view_.setFrameRate(ACTIVE_FRAME_RATE); }
    void onDeactivate() { view_.setFrameRate(BACKGROUND_FRAME_RATE); }

    Phase phase() const { return phase_; }
    int progress() const { return progress_.percent(); }
    const ShellLoadProgress& loads() const { return progress_; }
    const Value& startParameters() const { return params_; }
    const std::string& language() const { return language_; }
    const std::string& uid() const { return uid_; }
    // The last failure shown, empty when none.
    const std::string& failure() const { return failure_; }
    int handOverCount() const { return handOvers_; }
    const LanguageTable& languages() const { return languages_; }

private:
    void startLoads();
    void startFileLoad(StartLoad which, const std::string& address);
    void startModuleLoad();
    void onLoaded(StartLoad which);
    void onLoadFailed(StartLoad which, const std::string& address, const std::string& reason);
    void retryFailedLoads();
    void initGame();
    void updateLoaderProgress();
    void uncover();
    void showFailure(const std::string& reason, std::function<void()> retry);

    static GameShell* instance_;
    IShellView& view_;
    IStartFileSource& files_;
    std::function<IGame*()> loadModule_;
    LanguageTable languages_;
    ShellLoadProgress progress_;
    Phase phase_ = Phase::Covered;
    Value params_;
    std::string language_ = "zh_CN";
    std::string uid_;
    std::string failure_;
    int handOvers_ = 0;

    IGame* game_ = nullptr;
    GameConfiguration config_;
    std::vector<std::pair<StartLoad, std::string>> failedLoads_;
    ListenerHandle failureListener_;
    ListenerHandle mapListener_;
    ListenerHandle progressListener_;
    // Loads of an earlier attempt that arrive after a retry are ignored.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace dvk
