#include "game/view/context/ConfirmHelpUserHeadContext.h"

#include <memory>

#include "game/business/HelpCommand.h"
#include "game/control/help/HelpController.h"
#include "game/model/IHelp.h"
#include "game/util/AppConfig.h"
#include "runtime/Log.h"

namespace dvk {

ConfirmHelpUserHeadContext::ConfirmHelpUserHeadContext(Value user, Value helpInfo, IHelp* object,
                                                       iso::IsoStage* stage)
    : UserHeadHelpContextBase(std::move(user), std::move(helpInfo), object, stage) {
    init();
}

int ConfirmHelpUserHeadContext::gameuid() const {
    return user_["gameuid"].toInt32();
}

void ConfirmHelpUserHeadContext::init() {
    buttonLeftText_ = AppConfig::text.getValue("accept");
    buttonRightText_ = AppConfig::text.getValue("cancel");
    UserHeadHelpContextBase::init();
}

void ConfirmHelpUserHeadContext::lightHelped(bool on) {
    auto& walk = HelpController::instance();
    for (std::size_t i = 0; i < helpInfo_.size(); ++i)
        if (IHelp* helped = walk.findObject(helpInfo_[i], isoStage())) helped->showHelpLighted(on);
}

void ConfirmHelpUserHeadContext::onContentRollOver() {
    showHelpDetail();
    lightHelped(true);
    setOverSpecialUI(true);
}

void ConfirmHelpUserHeadContext::onContentRollOut() {
    showHelpDetail();
    lightHelped(false);
    setOverSpecialUI(false);
}

void ConfirmHelpUserHeadContext::Cancel() {
    // The answer may replace this bubble on its object; it lives to the end.
    auto keep = weak_from_this().lock();
    std::make_shared<ConfirmHelpCommand>(gameuid(), "cancel")->execute();
    showNextConfirm();
}

void ConfirmHelpUserHeadContext::Accept() {
    auto keep = weak_from_this().lock();
    std::make_shared<ConfirmHelpCommand>(gameuid(), "ok")->execute();
    auto& walk = HelpController::instance();
    const std::string photo = user_["photoSmall"].isNullish() ? "" : user_["photoSmall"].toString();
    // The list is the friend bar's own; the answer empties it below.
    const Value helps = helpInfo_.clone();
    for (std::size_t i = 0; i < helps.size(); ++i) {
        IHelp* helped = walk.findObject(helps[i], isoStage());
        if (!helped) {
            log::info("ConfirmHelpUserHeadContext: the helped object " + helpEntryDataid(helps[i]) +
                      " is not on the map; its help is not replayed");
            continue;
        }
        helped->setHelpImage(photo);
        helped->setHelpStatus();
        // The friend's head even when an object before it ended the walk at
        // once and this one starts it again.
        walk.addOneIhelpObject(*helped, user_);
    }
    showNextConfirm();
}

void ConfirmHelpUserHeadContext::showNextConfirm() {
    // Answered under the pointer: the bubble goes without a roll-out.
    if (status() == 1) lightHelped(false);
    // The friend bar offers these helps no more: its record holds this list.
    if (user_["content"].isArray()) user_["content"].asArray().clear();
    IHelp* object = building_;
    if (!object) return;
    auto& pending = object->helpContentArray();
    if (!pending.empty()) pending.erase(pending.begin());
    if (!pending.empty())
        object->showHelpConfirm();
    else
        object->hideHelpConfirm();
}

}  // namespace dvk
