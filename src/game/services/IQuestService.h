#pragma once
// What the model asks of the quests and of the level-up effect.

#include <cstdint>
#include <string>

#include "runtime/Value.h"

namespace dvk {

class IQuestService {
public:
    virtual ~IQuestService() = default;
    // Progress of the quests whose tasks have the action; with report set
    // the manager sends it itself and the result may be ignored.
    virtual Value updateQuestsTasks(const std::string& action, const std::string& itemId, bool flag,
                                    std::int32_t count, bool report) = 0;
    virtual void loadUserQuest() = 0;
    virtual void addLevelNeedQuest() = 0;
    // Plays the level-up effect of the level at the bottom of the cursor layer.
    virtual void showLevelUpEffect(std::int32_t level) = 0;
};

}  // namespace dvk
