#pragma once
// The quest manager while quests are not built: init is ready at once
// (INIT_FINISHED), and every reported task progress is kept in order. No
// quest shows and no help step runs (the port's answers); a quest-giver's
// dialog is logged and a message box names it.

#include <cstdint>
#include <string>
#include <vector>

#include "game/services/IQuestService.h"

namespace dvk {

class StandInQuestManager : public IQuestService {
public:
    struct TaskProgress {
        std::string action, itemId;
        std::int32_t count = 0;
    };

    void init() override;
    Value updateQuestsTasks(const std::string& action, const std::string& itemId, bool flag,
                            std::int32_t count, bool report) override;

    static constexpr const char* QUEST_DIALOG = "Quest dialog";
    void showQuestDialog(const std::string& npcName) override;

    int inits() const { return inits_; }
    const std::vector<TaskProgress>& progress() const { return progress_; }
    // The quest-givers whose dialog was asked for, in order.
    const std::vector<std::string>& dialogs() const { return dialogs_; }

private:
    int inits_ = 0;
    std::vector<TaskProgress> progress_;
    std::vector<std::string> dialogs_;
};

}  // namespace dvk
