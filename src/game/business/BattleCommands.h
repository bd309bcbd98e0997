#pragma once
// The battle commands: campaign fights and replays, arena and pillage
// fights (BaseBattleCommand), the arena ladder, the points shortcut for
// entries and the saving of formations. The server fights; the reply's
// script goes to the battle playback through the callbacks.

#include <functional>
#include <string>
#include <vector>

#include "game/business/AbstractAmfCommand.h"

namespace dvk {

class BaseBattleCommand : public AbstractAsyncPlayerActionAmfCommand {
public:
    using Callback = std::function<void(const Value& reply)>;
    BaseBattleCommand(const std::string& wire, Value params, Callback callback)
        : AbstractAsyncPlayerActionAmfCommand(wire, wire, std::move(params)),
          callback_(std::move(callback)) {}

    // Nine entries: the used cells of the formation take the given ids in
    // turn (0 when they run out), the other cells 0.
    static Value getGoldiers(int formationId, const std::vector<int>& petDataIds);

protected:
    // The first owned pet of each entry's kind takes the entry's experience.
    static void applyPetExperience(const Value& userPet);
    static void storeWinner(const Value& reply);
    Callback callback_;
};

class StartPVECommand : public BaseBattleCommand {
public:
    static constexpr const char* WIRE = "battle/PVE";
    static constexpr const char* REPLAY_WIRE = "battle/ReplayPVE";
    StartPVECommand(const std::string& islandId, const Value& allies, int mapIndex,
                    Callback callback, bool replay = false);

protected:
    void onSuccess(const Value& data) override;
};

class LoadPVPCommand : public BaseBattleCommand {
public:
    static constexpr const char* WIRE = "battle/Arena";
    LoadPVPCommand(const std::string& opponentGameuid, Callback callback, const Value& troops);

protected:
    void onSuccess(const Value& data) override;
};

class PillageCommand : public BaseBattleCommand {
public:
    static constexpr const char* WIRE = "battle/Pillage";
    PillageCommand(int friendGameuid, const Value& troops, Callback callback);

protected:
    void onSuccess(const Value& data) override;
};

class GetPVPInfoCommand : public AbstractAsyncPlayerActionAmfCommand {
public:
    static constexpr const char* WIRE = "getPVPInfo";
    explicit GetPVPInfoCommand(std::function<void(const Value&)> callback = {},
                               const std::string& petDataIds = "", const std::string& act = "")
        : AbstractAsyncPlayerActionAmfCommand(
              DVK_WIRE(WIRE), Value::object({{"act", act}, {"pet_dataids", petDataIds}})),
          callback_(std::move(callback)) {}

protected:
    void onSuccess(const Value& data) override {
        if (callback_) callback_(data);
    }

private:
    std::function<void(const Value&)> callback_;
};

class FightByCashCommand : public AbstractSynchronousAmfCommand {
public:
    static constexpr const char* WIRE = "FightByCash";
    // `raid`: the raid's entry record (with `id`), or undefined.
    FightByCashCommand(const Value& raid, const std::string& act,
                       std::function<void(const Value&)> callback, const std::string& mod = "raid");
    // Runs on a failed reply before the error popup: the sender gives back
    // the points it took locally.
    void setGiveBack(std::function<void()> fn) { giveBack_ = std::move(fn); }

protected:
    void onSuccess(const Value& data) override {
        if (callback_) callback_(data);
    }
    void onFailure(const Value& info) override;

private:
    std::function<void(const Value&)> callback_;
    std::function<void()> giveBack_;
};

class UpdateZhenFaCommand : public AbstractAsyncPlayerActionAmfCommand {
public:
    static constexpr const char* WIRE = "battle/UpdateZhenFa";
    static constexpr const char* UPGRADE = "upgrade";
    static constexpr const char* ENABLED = "enabled";
    static constexpr const char* UPDATEPETINFO = "updatepetinfo";
    UpdateZhenFaCommand(int formationId, const std::string& act = UPGRADE,
                        std::function<void()> callback = {}, const Value& positions = Value());
    // Runs on a failed reply before the error popup: the sender gives back
    // what it changed locally for this save.
    void setGiveBack(std::function<void()> fn) { giveBack_ = std::move(fn); }

protected:
    void onSuccess(const Value& data) override;
    void onFailure(const Value& info) override;

private:
    std::function<void()> callback_;
    std::function<void()> giveBack_;
};

}  // namespace dvk
