/*
 * Shows a friend's head on the overlay and toggles the detail panel beside it. The constructor
 * only stores its data; init() must run afterwards to build the art, fill in name and photo,
 * register the buttons and listen for the pointer. Roll-over and roll-out both lead to
 * showHelpDetail() by default, and status_ decides whether that opens or closes the panel. Each
 * change also tells the game stage whether the pointer is over the overlay.
 */
#include "game/view/context/UserHeadHelpContextBase.h"

#include "game/model/IHelp.h"
#include "game/view/components/shared/Image.h"
#include "game/view/components/ui/GameSkinButtonManager.h"
#include "game/view/gui/GuiArt.h"
#include "game/view/iso/GameIsoStage.h"
#include "iso/IsoMapEntity.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace dvk {

namespace {

// A given stage wins; otherwise the object's own stage is used if the object is a map entity. A
// null object gives no stage.
iso::IsoStage* stageOf(IHelp* object, iso::IsoStage* given) {
    if (given) return given;
    auto* entity = dynamic_cast<iso::IsoMapEntity*>(object);
    return entity ? entity->isoStage() : nullptr;
}

std::string textOf(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

}  // namespace

UserHeadHelpContextBase::UserHeadHelpContextBase(Value user, Value helpInfo, IHelp* object,
                                                 iso::IsoStage* stage)
    : IsoOverlaySprite(stageOf(object, stage)),
      user_(std::move(user)),
      helpInfo_(std::move(helpInfo)),
      building_(object),
      mainContainer_(std::make_shared<DisplayContainer>()) {
    setSprites({mainContainer_});
}

UserHeadHelpContextBase::~UserHeadHelpContextBase() {
    if (detailContainer_) Tween::killTweensOf(detailContainer_.get());
}

void UserHeadHelpContextBase::init() {
    currentlyMC_ = panelArt(ART, "UserHeadHelpContextBase");
    contentContainer_ = childOf(currentlyMC_, "head");
    detailContainer_ = childOf(currentlyMC_, "detail");
    if (detailContainer_) {
        detailContainer_->setVisible(false);
        detailContainer_->setMouseEnabled(false);
        // Faded in from nothing at the first opening, as at every later one.
        detailContainer_->setAlpha(0);
    }
    mainContainer_->addChild(currentlyMC_);

    hoverLabel_ = std::dynamic_pointer_cast<TextField>(childOf(detailContainer_, "nameText"));
    // NAMELESS is for a missing user record; a record without a name gives an empty label.
    if (hoverLabel_)
        hoverLabel_->setText(user_.isObject() ? textOf(user_["name"]) : std::string(NAMELESS));

    helpAttackBtn_ = childOf(detailContainer_, "acceptBtn");
    askForHelpBtn_ = childOf(detailContainer_, "cancelBtn");
    auto& buttons = GameSkinButtonManager::getInstance();
    // The art may outlive the bubble on the display tree; its buttons then
    // call nothing.
    std::weak_ptr<bool> alive = alive_;
    // f points to a virtual method, so a click runs the subclass's Accept or Cancel.
    auto call = [this, alive](void (UserHeadHelpContextBase::*f)()) {
        return [this, alive, f] {
            if (!alive.expired()) (this->*f)();
        };
    };
    buttons.registerButton(helpAttackBtn_, "", call(&UserHeadHelpContextBase::Accept),
                           buttonLeftText_);
    buttons.registerButton(askForHelpBtn_, "", call(&UserHeadHelpContextBase::Cancel),
                           buttonRightText_);

    const std::string photo = user_.isObject() ? textOf(user_["photoSmall"]) : std::string();
    headImage_ = std::make_shared<Image>(photo, PHOTO_SIDE, PHOTO_SIDE, false);
    headImage_->setMouseEnabled(false);
    headImage_->setMouseChildren(false);
    // A frame 60 wide puts the 50 wide photo at x 5. If the head is not a container, the photo is
    // made but not added to it.
    if (auto* frame = dynamic_cast<DisplayContainer*>(contentContainer_.get())) {
        headImage_->setX((frame->width() - PHOTO_SIDE) / 2);
        headImage_->setY(PHOTO_Y);
        frame->addChild(headImage_);
        frame->setMouseEnabled(false);
    }

    over_ = mainContainer_->listen(MouseEvent::ROLL_OVER, [this](Event&) { onContentRollOver(); });
    out_ = mainContainer_->listen(MouseEvent::ROLL_OUT, [this](Event&) { onContentRollOut(); });
    mainContainer_->setX(MAIN_X);
    // The run in the base constructor could not reach this class's onTownZoom(), so the current
    // zoom is first applied here.
    onTownZoom(nullptr);
}

std::string UserHeadHelpContextBase::nameText() const {
    return hoverLabel_ ? hoverLabel_->text() : std::string();
}

void UserHeadHelpContextBase::onTownZoom(Event*) {
    container()->setScale(inverseZoom());
}

void UserHeadHelpContextBase::setOverSpecialUI(bool over) {
    auto* game = dynamic_cast<GameIsoStage*>(isoStage());
    if (game && game->onOverSpecialUI) game->onOverSpecialUI(over);
}

void UserHeadHelpContextBase::showHelpDetail() {
    if (!detailContainer_) return;
    const DisplayObjectPtr panel = detailContainer_;
    if (status_ == 0) {
        status_ = 1;
        panel->setVisible(true);
        Tween::to(std::static_pointer_cast<Tweenable>(panel), FADE_SECONDS,
                  TweenVars().to("alpha", 1));
        // The fill is invisible but still catches the pointer, so moving from the head across a
        // gap to the panel doesn't count as rolling out.
        auto& g = mainContainer_->graphics();
        g.clear();
        g.beginFill(0xffffff, 0);
        g.drawRoundRect(0, 0, PANEL_WIDTH, PANEL_HEIGHT, PANEL_CORNER, PANEL_CORNER);
        g.endFill();
        setOverSpecialUI(true);
    } else {
        setOverSpecialUI(false);
        status_ = 0;
        // The panel stays visible until the fade ends. The callback holds it weakly and doesn't
        // touch the bubble, so it doesn't depend on either still existing.
        std::weak_ptr<DisplayObject> weak = panel;
        Tween::to(std::static_pointer_cast<Tweenable>(panel), FADE_SECONDS,
                  TweenVars().to("alpha", 0).onComplete([weak] {
                      if (auto p = weak.lock()) p->setVisible(false);
                  }));
        mainContainer_->graphics().clear();
    }
}

void UserHeadHelpContextBase::dispose() {
    over_.dispose();
    out_.dispose();
    // This must come before the base's dispose(), which drops the stage: setOverSpecialUI() would
    // then reach no one. With status_ back at 0, a second dispose() sends nothing.
    if (status_ == 1) setOverSpecialUI(false);
    status_ = 0;
    if (detailContainer_) Tween::killTweensOf(detailContainer_.get());
    if (headImage_) headImage_->dispose();
    IsoOverlaySprite::dispose();
}

}  // namespace dvk
