#pragma once
// The helps by help id; an integer id and its decimal text are one key.

#include <map>
#include <memory>
#include <string>

#include "game/model/RecordKey.h"
#include "game/model/UserHelp.h"

namespace dvk {

class UserHelpTable {
public:
    using Map = std::map<std::string, std::shared_ptr<UserHelp>, NumericFirstLess>;

    // The help under the id, or nullptr.
    UserHelp* find(const RecordKey& helpId) const {
        auto it = helps_.find(helpId.text());
        return it == helps_.end() ? nullptr : it->second.get();
    }
    // Files a help under an id, replacing the whole help there.
    UserHelp& put(const RecordKey& helpId, std::shared_ptr<UserHelp> help) {
        auto& slot = helps_[std::string(helpId.text())];
        slot = std::move(help);
        return *slot;
    }
    std::size_t size() const { return helps_.size(); }
    bool empty() const { return helps_.empty(); }
    Map::const_iterator begin() const { return helps_.begin(); }
    Map::const_iterator end() const { return helps_.end(); }
    void clear() { helps_.clear(); }

private:
    Map helps_;
};

}  // namespace dvk
