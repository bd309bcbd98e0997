// Adds the game to dvk-gateway: the state file ("--state", in memory when
// absent), the game database ("--database", the sample one by default), the
// quest file ("--quests", the sample one by default), the tutorial step of
// new players ("--new-player-step", 90100 by default),
// the record of answered requests in the state file, and one handler per
// wire name. A game database that cannot be read stops the start.

#include <cmath>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <unordered_map>

#include "GameService.h"
#include "SqliteLedger.h"
#include "StatePool.h"
#include "runtime/Log.h"
#include "server/GatewayExtensions.h"

#ifndef DVK_GAME_DATABASE_DEFAULT
#define DVK_GAME_DATABASE_DEFAULT "assets/database.local.xml"
#endif
#ifndef DVK_GAME_QUESTS_DEFAULT
#define DVK_GAME_QUESTS_DEFAULT "assets/quest/quest.xml"
#endif

namespace dvk::gateway {

namespace {

// A connection to the state file for each of the HTTP server's workers.
constexpr std::size_t kStateConnections = 8;

// The log-in codes read from the state. A player's code is made with him
// and never changed, and no player is removed, so a code once read needs
// no read of the state at the next call (a transaction of its own, about a
// tenth of a load). A code that does not match is read again.
class KnownAuthcodes {
public:
    std::optional<std::int64_t> find(const std::string& gameuid) const {
        std::shared_lock lock(mutex_);
        auto it = codes_.find(gameuid);
        if (it == codes_.end()) return std::nullopt;
        return it->second;
    }
    void clear() {
        std::unique_lock lock(mutex_);
        codes_.clear();
    }
    void keep(const std::string& gameuid, std::int64_t code) {
        std::unique_lock lock(mutex_);
        if (codes_.size() >= kMostKept) codes_.clear();
        codes_[gameuid] = code;
    }

private:
    static constexpr std::size_t kMostKept = 1u << 20;
    mutable std::shared_mutex mutex_;
    std::unordered_map<std::string, std::int64_t> codes_;
};

struct GameGateway {
    RuleData rules;
    std::unique_ptr<StatePool> state;
    KnownAuthcodes authcodes;
};

std::string option(const GatewayOptions& o, const std::string& name, const std::string& fallback) {
    auto it = o.extra.find(name);
    return it == o.extra.end() ? fallback : it->second;
}

}  // namespace

void registerGameHandlers(GatewayCore& core, const GatewayOptions& options) {
    static GameGateway game;  // lives as long as the gateway process
    std::string databasePath = option(options, "database", DVK_GAME_DATABASE_DEFAULT);
    std::string why;
    if (!game.rules.load(databasePath, &why))
        throw std::runtime_error("cannot use the game database " + databasePath + ": " + why);
    std::string questPath = option(options, "quests", DVK_GAME_QUESTS_DEFAULT);
    if (!game.rules.loadQuests(questPath, &why))
        log::error("the quest file " + questPath + " cannot be used (" + why +
                   "); the game runs without quests");
    std::string statePath = option(options, "state", "");
    try {
        GameSettings settings;
        std::string step = option(options, "new-player-step", "");
        if (!step.empty()) settings.newPlayerTutorialStep = ruleInt(step, 90100);
        game.state =
            std::make_unique<StatePool>(statePath, game.rules, kStateConnections, settings);
    } catch (const SqlError& e) {
        throw std::runtime_error("cannot use the state file " + statePath + ": " + e.what());
    }
    StatePool* state = game.state.get();
    game.authcodes.clear();  // of another state
    core.setLedger(std::make_shared<SqliteLedger>(*state));
    log::info("Game state: " + (statePath.empty() ? std::string("in memory") : statePath));
    // Each command runs inside the ledger, on the slot it leased.
    for (const std::string& name : state->first().service->commandNames()) {
        core.registerHandler(name, [state, name](const Value& params, CommandContext& ctx) {
            GameRequest request{ctx.uid, ctx.gameuid, name, params,
                                static_cast<std::int64_t>(std::floor(ctx.serverTimeSeconds)),
                                ctx.envelope["metadata"]["UpdateQuest"]};
            auto lease = state->lease();
            GameResult r = lease.slot().service->handle(request);
            if (!r.ok) return HandlerResult::failure(r.errorCode, r.errorMsg);
            if (!r.account.isUndefined()) ctx.metadata.set("Account", r.account);
            return HandlerResult::success(r.data);
        });
    }
    // A game user's requests must carry the authcode the log-in gave it.
    KnownAuthcodes* known = &game.authcodes;
    core.setSessionCheck([state, known](const Value& envelope) -> std::optional<std::string> {
        std::string gameuid = envelope["gameuid"].toString();
        if (gameuid.empty() || envelope["gameuid"].isNullish()) return std::nullopt;
        const std::int64_t sent = envelope["authcode"].toInt32();
        if (known->find(gameuid) == sent) return std::nullopt;
        auto lease = state->lease();
        auto code = lease.slot().service->authcodeOf(gameuid);
        if (!code) return std::string("unknown game user");
        known->keep(gameuid, *code);
        if (*code != sent) return std::string("wrong authcode");
        return std::nullopt;
    });
}

}  // namespace dvk::gateway
