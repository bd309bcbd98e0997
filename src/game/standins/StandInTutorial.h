#pragma once
// The tutorial while guided help is not built: init keeps the help file's
// text and reports its completion at once; no step ever runs.

#include <string>

#include "game/services/IUserHelpService.h"

namespace dvk {

class StandInTutorial : public IUserHelpService {
public:
    void init(const std::string& helpXml) override;

    int inits() const { return inits_; }
    const std::string& helpXml() const { return helpXml_; }

private:
    int inits_ = 0;
    std::string helpXml_;
};

}  // namespace dvk
