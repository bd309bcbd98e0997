#pragma once
// The tutorial while guided help is not built: init reads the help file's
// helps and reports its completion at once; no step ever runs.

#include <string>

#include "game/model/UserHelpTable.h"
#include "game/services/IUserHelpService.h"

namespace dvk {

class StandInTutorial : public IUserHelpService {
public:
    void init(const std::string& helpXml) override;

    int inits() const { return inits_; }
    const std::string& helpXml() const { return helpXml_; }
    // The helps read from the last file.
    const UserHelpTable& helps() const { return helps_; }

private:
    int inits_ = 0;
    std::string helpXml_;
    UserHelpTable helps_;
};

}  // namespace dvk
