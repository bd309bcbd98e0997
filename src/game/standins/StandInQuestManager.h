#pragma once
// The quest manager while quests are not built: init is ready at once
// (INIT_FINISHED), and every reported task progress is kept in order.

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

    int inits() const { return inits_; }
    const std::vector<TaskProgress>& progress() const { return progress_; }

private:
    int inits_ = 0;
    std::vector<TaskProgress> progress_;
};

}  // namespace dvk
