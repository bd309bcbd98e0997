/*
 * Takes the program from its cover to a running game. Four files and the game module load
 * independently, and each one reports to onLoaded or onLoadFailed. When the progress count says
 * that all are in, initGame hands the gathered config_ to the game, whose events then drive the
 * same progress until it reaches 100 percent and the cover is lifted. Failures go through
 * showFailure, with a retry that repeats either the failed loads or the game's own start-up.
 */
#include "game/shell/GameShell.h"

#include <stdexcept>

#include "game/GameInitialLoadErrorEvent.h"
#include "game/GameInitialLoadEvent.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/EventActionDef.h"
#include "game/util/GameLog.h"
#include "game/util/GameTextParser.h"
#include "runtime/Runtime.h"
#include "runtime/XmlDepth.h"

namespace dvk {

GameShell* GameShell::instance_ = nullptr;

namespace {
const char* loadName(StartLoad which) {
    switch (which) {
        case StartLoad::Environment:
            return "environment file";
        case StartLoad::Text:
            return "text file";
        case StartLoad::Settings:
            return "settings file";
        case StartLoad::Database:
            return "database file";
        case StartLoad::Module:
            return "game module";
    }
    return "start file";
}
}  // namespace

GameShell::GameShell(IShellView& view, IStartFileSource& files, std::function<IGame*()> loadModule)
    : view_(view), files_(files), loadModule_(std::move(loadModule)) {
    // The newest shell takes the shared pointer.
    instance_ = this;
}

GameShell::~GameShell() {
    // A shell that a newer one has replaced must not clear the newer one's pointer.
    if (instance_ == this) instance_ = nullptr;
}

void GameShell::start(const StartParameterInputs& inputs) {
    language_ = inputs.language;
    uid_ = inputs.uid;
    view_.showCover(language_ == "en");
    view_.setFrameRate(ACTIVE_FRAME_RATE);
    // startLoads takes its addresses from params_, so this has to come first.
    params_ = StartParameters::build(inputs);
    phase_ = Phase::Loading;
    startLoads();
}

void GameShell::startLoads() {
    AnalyticsManager::instance().reportEvent(EventActionDef::GAME_ACTION,
                                             EventActionDef::LOADING_START);
    progress_.reset();
    failedLoads_.clear();
    startFileLoad(StartLoad::Environment, params_["config_url"].toString());
    startFileLoad(StartLoad::Text, params_["game_text_url"].toString());
    startFileLoad(StartLoad::Settings, params_["game_props_url"].toString());
    startFileLoad(StartLoad::Database, params_["game_database_url"].toString());
    startModuleLoad();
}

void GameShell::startFileLoad(StartLoad which, const std::string& address) {
    // The callbacks hold a plain this. They check the weak token before touching any member, since
    // a load may finish after the shell is gone.
    std::weak_ptr<int> alive = alive_;
    files_.loadText(
        address,
        [this, alive, which, address](std::string text) {
            if (alive.expired()) return;
            switch (which) {
                case StartLoad::Environment:
                    config_.configData = std::move(text);
                    break;
                case StartLoad::Settings:
                    config_.gameProps = std::move(text);
                    break;
                // Text and database are parsed here, so bad content counts as a failed load and
                // gets the same retry. The early return keeps the load from being marked complete.
                case StartLoad::Text: {
                    GameTextParseResult r = GameTextParser::parse(text);
                    if (!r.ok) return onLoadFailed(which, address, r.error);
                    config_.gameText = std::move(r.text);
                    break;
                }
                case StartLoad::Database: {
                    auto doc = std::make_shared<pugi::xml_document>();
                    pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size());
                    if (!r || !doc->document_element()) {
                        std::string why = r ? "no root element" : r.description();
                        return onLoadFailed(which, address,
                                            why + " at byte " + std::to_string(r.offset));
                    }
                    if (!xmlDepthWithin(*doc))
                        return onLoadFailed(
                            which, address,
                            "nested deeper than " + std::to_string(kMaxXmlDepth) + " levels");
                    // The document reaches config_ only after the parse, root and depth checks, so
                    // a refused one leaves no trace there.
                    config_.database = std::move(doc);
                    break;
                }
                case StartLoad::Module:
                    break;
            }
            onLoaded(which);
        },
        [this, alive, which, address](std::string reason) {
            if (alive.expired()) return;
            onLoadFailed(which, address, reason);
        });
}

void GameShell::startModuleLoad() {
    std::weak_ptr<int> alive = alive_;
    Runtime::scheduler().callLater([this, alive] {
        if (alive.expired()) return;
        // A module that is already built is kept; the loader is asked only while game_ is null.
        if (!game_) game_ = loadModule_ ? loadModule_() : nullptr;
        if (!game_) {
            onLoadFailed(StartLoad::Module, "game module", "the game module is missing");
            return;
        }
        progress_.setModuleFraction(1);
        onLoaded(StartLoad::Module);
    });
}

void GameShell::onLoaded(StartLoad which) {
    GameLog::print("start-up: ", loadName(which), " loaded");
    bool fifth = progress_.complete(which);
    updateLoaderProgress();
    // The hand-over waits for the completion that makes complete() return true, whichever load
    // that is.
    if (fifth) initGame();
}

void GameShell::onLoadFailed(StartLoad which, const std::string& address,
                             const std::string& reason) {
    // Failures add up while the other loads carry on. If text and settings both fail, the list
    // holds two entries, failure_ holds the later reason, and one retry repeats both.
    failedLoads_.emplace_back(which, address);
    std::string line =
        std::string("Could not load the ") + loadName(which) + " (" + address + "): " + reason;
    GameLog::printError("start-up: ", line);
    showFailure(line, [this] { retryFailedLoads(); });
}

void GameShell::retryFailedLoads() {
    // The list is moved out and emptied before any load restarts, so a load that fails again adds
    // to a fresh list and not to the one being walked. Loads that succeeded are not repeated.
    auto failed = std::move(failedLoads_);
    failedLoads_.clear();
    failure_.clear();
    view_.hideFailure();
    for (auto& [which, address] : failed) {
        if (which == StartLoad::Module) {
            startModuleLoad();
        } else {
            startFileLoad(which, address);
        }
    }
}

void GameShell::initGame() {
    // The game is initialized at most once per shell; later tries go through retryStartup.
    if (handOvers_ > 0) return;
    ++handOvers_;
    updateLoaderProgress();
    config_.startParameters = params_;
    // The listeners are attached before initialize, so events sent from inside that call are not
    // missed.
    failureListener_ =
        game_->listen(GameInitialLoadErrorEvent::INITIAL_LOAD_FAILURE, [this](Event& e) {
            const auto* err = e.as<GameInitialLoadErrorEvent>();
            std::string reason = err ? err->errorMsg : std::string("unknown reason");
            showFailure("The game could not start: " + reason, [this] {
                failure_.clear();
                view_.hideFailure();
                game_->retryStartup();
            });
        });
    mapListener_ = game_->listen(GameInitialLoadEvent::INITIAL_GAME_MAP_COMPLETE, [this](Event&) {
        progress_.setMapFraction(1);
        // The map counts as complete once, so the listener removes itself at the first event.
        mapListener_.dispose();
        updateLoaderProgress();
    });
    progressListener_ =
        game_->listen(GameInitialLoadEvent::INITIAL_LOAD_PROGRESS, [this](Event& e) {
            if (phase_ == Phase::Uncovered) return;
            if (const auto* ev = e.as<GameInitialLoadEvent>())
                progress_.setMapFraction(ev->progress);
            updateLoaderProgress();
        });
    // Set before initialize, because progress events during that call may already uncover the
    // game; setting it afterwards would overwrite Uncovered.
    phase_ = Phase::HandedOver;
    try {
        game_->initialize(config_);
    } catch (const std::exception& e) {
        GameLog::printError("start-up: ", e.what());
        // An exception from initialize is shown without a retry action, unlike a failure the game
        // reports by event.
        showFailure(std::string("The game could not start: ") + e.what(), nullptr);
    }
}

void GameShell::updateLoaderProgress() {
    if (progress_.percent() >= 100) uncover();
}

void GameShell::uncover() {
    // Progress may be updated again at 100 percent, so a repeated call does nothing.
    if (phase_ == Phase::Uncovered) return;
    phase_ = Phase::Uncovered;
    view_.uncover();
    // Once the cover is gone, start-up failure events no longer bring up the shell's failure view.
    failureListener_.dispose();
}

void GameShell::showFailure(const std::string& reason, std::function<void()> retry) {
    // The reason is also kept in failure_, which both retry paths clear before they hide the view.
    failure_ = reason;
    view_.showFailure(reason, std::move(retry));
}

}  // namespace dvk
