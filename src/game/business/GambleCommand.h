#pragma once
// "GambleGame": reads the gamble and exchange state, gambles and exchanges
// tokens. Every draw happens on the server.

#include <functional>

#include "game/business/AbstractAmfCommand.h"

namespace dvk {

class GambleCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "GambleGame";
    static constexpr const char* GETGAMBLE = "getgamble";
    static constexpr const char* GETEXCHAGE = "getexchage";
    static constexpr const char* EXCHANGE = "exchange";
    static constexpr const char* GAMBLE = "gamble";

    GambleCommand(const std::string& act, const Value& gambleIds, int exchangeId,
                  std::function<void(const Value&)> callback = {})
        : AbstractSynchronousAmfCommand(
              DVK_WIRE(WIRE),
              Value::object(
                  {{"act", act}, {"gambleids", gambleIds}, {"gambleexchangeid", exchangeId}})),
          act_(act),
          callback_(std::move(callback)) {}

protected:
    void onSuccess(const Value& data) override;

private:
    std::string act_;
    std::function<void(const Value&)> callback_;
};

// "HorseRacing": runs a race, draws new rewards, buys a ticket or reads the
// race state.
class HorseRacingCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "HorseRacing";
    explicit HorseRacingCommand(const std::string& act = "",
                                std::function<void(const Value&)> callback = {})
        : AbstractSynchronousAmfCommand(DVK_WIRE(WIRE), Value::object({{"act", act}})),
          callback_(std::move(callback)) {}

protected:
    void onSuccess(const Value& data) override;

private:
    std::function<void(const Value&)> callback_;
};

}  // namespace dvk
