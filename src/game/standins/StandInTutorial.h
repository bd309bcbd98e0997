#pragma once
// The tutorial while guided help is not built: init reads the help file's
// helps and reports its completion at once; no step ever runs. The three
// tutorial battles' scripts are the sample files battle1.json to
// battle3.json of its script folder.

#include <string>

#include "game/model/UserHelpTable.h"
#include "game/services/IUserHelpService.h"

namespace dvk {

class StandInTutorial : public IUserHelpService {
public:
    void init(const std::string& helpXml) override;

    std::string tutorialBattleScript(int battle) const override;
    void setScriptFolder(std::string folder) { scriptFolder_ = std::move(folder); }

    int inits() const { return inits_; }
    const std::string& helpXml() const { return helpXml_; }
    // The helps read from the last file.
    const UserHelpTable& helps() const { return helps_; }

private:
    int inits_ = 0;
    std::string helpXml_;
    std::string scriptFolder_;
    UserHelpTable helps_;
};

}  // namespace dvk
