// Quests, events, the chance games, friend help and the tutorial step.

#include "GameContext.h"
#include "runtime/Log.h"

namespace dvk::gateway {

GameResult GameService::empty(Context&) {
    return GameResult{};
}

GameResult GameService::questComplete(Context& c) {
    GameResult r;
    r.data = Value::object({{"questId", c.p["questId"]}});
    return r;
}

GameResult GameService::userQuest(Context& c) {
    GameResult r;
    r.data =
        Value::object({{"quest", Value::array()},
                       {"tutorial", Value::object({{"stepid", num(c.player.tutorialStepid)}})}});
    return r;
}

GameResult GameService::activity(Context& c) {
    GameResult r;
    r.data =
        Value::object({{"activity", store_.record(c.player.gameuid, "activity_" + c.text("act"),
                                                  Value::object())}});
    return r;
}

GameResult GameService::activityGiftBag(Context& c) {
    std::string act = c.text("act");
    GameResult r;
    Value record = store_.record(c.player.gameuid, "activity_" + act, Value::object());
    if (act == "loginactivity") {
        r.data.set("loginactivity", Value::object({{"loginday", 1}, {"step", "1:1"}}));
    } else if (act != "xinshoulibao") {
        return GameResult::fail(kErrBadRequest, "Unknown act " + act);
    }
    r.data.set("activity", record);
    return r;
}

GameResult GameService::dailyLogin(Context& c) {
    Value record =
        store_.record(c.player.gameuid, "daily_record", Value::object({{"updatetime", 0}}));
    std::int64_t last = static_cast<std::int64_t>(record["updatetime"].toNumber());
    if (last / 86400 == c.now / 86400)
        return GameResult::fail(kErrInvalidState, "Already received today");
    record.set("updatetime", num(c.now));
    store_.saveRecord(c.player.gameuid, "daily_record", record);
    GameResult r;
    r.data = Value::object({{"daily_record", record}});
    return r;
}

GameResult GameService::promotion(Context&) {
    GameResult r;
    r.data = Value::object({{"res", Value::object({{"error", 1}})}});
    return r;
}

GameResult GameService::gamble(Context& c) {
    std::string act = c.text("act");
    Value gambles = store_.record(c.player.gameuid, "gamble", Value::array());
    GameResult r;
    if (act == "getgamble") {
        r.data = Value::object({{"gamble", gambles}});
    } else if (act == "getexchage") {
        r.data = Value::object({{"gamble", gambles}, {"gambleexchange", Value::array()}});
    } else if (act == "gamble") {
        const Value& ids = c.p["gambleids"];
        for (std::size_t i = 0; i < ids.size(); ++i) {
            std::string id = ids[i].toString();
            for (std::size_t k = 0; k < gambles.size(); ++k) {
                Value g = gambles[k];
                if (g["gambleid"].toString() != id) continue;
                std::int64_t times = g["times"].toInt32();
                std::int64_t price = rules_.integer("Gamble", id, "cash_cost", 1) * times;
                if (c.player.points < price)
                    return GameResult::fail(kErrNotEnough, "Not enough points");
                c.player.points -= price;
                // The gateway's draw: one token per play, the price doubling.
                g.set("reward_num", g["reward_num"].toInt32() + 1);
                g.set("times", static_cast<int>(times * 2));
            }
        }
        store_.saveRecord(c.player.gameuid, "gamble", gambles);
        r.data = Value::object({{"gamble", gambles}, {"points", num(c.player.points)}});
    } else if (act == "exchange") {
        return GameResult::fail(kErrUnknownObject, "Unknown exchange offer");
    } else {
        return GameResult::fail(kErrBadRequest, "Unknown act " + act);
    }
    return r;
}

GameResult GameService::horseRacing(Context& c) {
    Value info = store_.record(c.player.gameuid, "horse_race",
                               Value::object({{"horse_tickets", 0}, {"reward_ids", ""}}));
    std::string act = c.text("act");
    if (act == "buy") {
        if (c.player.points < 5) return GameResult::fail(kErrNotEnough, "Not enough points");
        c.player.points -= 5;
        info.set("horse_tickets", info["horse_tickets"].toInt32() + 1);
    } else if (act == "change") {
        if (c.player.points < 1) return GameResult::fail(kErrNotEnough, "Not enough points");
        c.player.points -= 1;
    } else if (act.empty() || act == "undefined") {
        if (info["horse_tickets"].toInt32() <= 0)
            return GameResult::fail(kErrNotEnough, "No ticket");
        info.set("horse_tickets", info["horse_tickets"].toInt32() - 1);
    }
    store_.saveRecord(c.player.gameuid, "horse_race", info);
    GameResult r;
    r.data = Value::object({{"user_horse_race", info}});
    return r;
}

GameResult GameService::help(Context& c) {
    std::int64_t id = ruleInt(c.text("fgameuid"), 0);
    if (id <= 0 || !store_.player(id)) return GameResult::fail(kErrUnknownObject, "Unknown friend");
    return GameResult{};
}

GameResult GameService::tutorial(Context& c) {
    c.player.tutorialStepid = c.integer("stepid");
    return GameResult{};
}

GameResult GameService::reportEvent(Context& c) {
    log::info("Client event " + c.text("action") + ": " + c.text("msg"));
    return GameResult{};
}

}  // namespace dvk::gateway
