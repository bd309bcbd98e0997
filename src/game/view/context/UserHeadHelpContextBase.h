#pragma once
// A friend's head over a map object: the friend's photo in a head frame,
// and a panel beside it (the friend's name, accept and cancel) that opens
// while the pointer is over the head and keeps the map's clicks off
// meanwhile. Subclasses decide what the buttons do and what the roll-over
// shows; here the buttons do nothing.

#include <memory>
#include <string>

#include "game/view/context/IsoOverlaySprite.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Value.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class IHelp;
class Image;
class TextField;

class UserHeadHelpContextBase : public IsoOverlaySprite {
public:
    static constexpr const char* ART = "dvk.gameUI.ConfirmHelpUserHeadContext";
    static constexpr const char* NAMELESS = "nameless";
    static constexpr int PHOTO_SIDE = 50;
    static constexpr double PHOTO_Y = 11;
    static constexpr double MAIN_X = -35;
    static constexpr double FADE_SECONDS = 0.5;
    // The area of the open panel that keeps the pointer.
    static constexpr double PANEL_WIDTH = 270, PANEL_HEIGHT = 80, PANEL_CORNER = 15;

    // `user`: the friend record (undefined for none); `helpInfo`: his helps;
    // `object`: the map object that carries the bubble (none for the walk's
    // head). The overlay shows on `stage`, by default the object's.
    explicit UserHeadHelpContextBase(Value user, Value helpInfo = {}, IHelp* object = nullptr,
                                     iso::IsoStage* stage = nullptr);
    ~UserHeadHelpContextBase() override;

    void dispose() override;
    void onTownZoom(Event* zoomEvent) override;

    virtual void Accept() {}
    virtual void Cancel() {}
    // Toggles the panel: open (1) or closed (0).
    virtual void showHelpDetail();

    const DisplayObjectPtr& AcceptBtn() const { return helpAttackBtn_; }
    const DisplayObjectPtr& CancelBtn() const { return askForHelpBtn_; }
    const std::shared_ptr<DisplayContainer>& mainContainer() const { return mainContainer_; }
    const DisplayObjectPtr& headFrame() const { return contentContainer_; }
    const DisplayObjectPtr& detailPanel() const { return detailContainer_; }
    const std::shared_ptr<Image>& headImage() const { return headImage_; }
    std::string nameText() const;
    int status() const { return status_; }
    const Value& user() const { return user_; }
    const Value& helpInfo() const { return helpInfo_; }
    IHelp* building() const { return building_; }

protected:
    // Builds the art; subclasses set their captions first or place the
    // container after.
    virtual void init();
    virtual void onContentRollOver() { showHelpDetail(); }
    virtual void onContentRollOut() { showHelpDetail(); }
    // Tells mouse picking that the pointer is over an overlay that takes
    // its own clicks (on the game stage; elsewhere nobody listens).
    void setOverSpecialUI(bool over);

    Value user_;
    Value helpInfo_;
    IHelp* building_;
    std::string buttonLeftText_ = "Accept", buttonRightText_ = "Cancel";

private:
    std::shared_ptr<DisplayContainer> mainContainer_;
    DisplayObjectPtr currentlyMC_, contentContainer_, detailContainer_;
    std::shared_ptr<TextField> hoverLabel_;
    DisplayObjectPtr helpAttackBtn_, askForHelpBtn_;
    std::shared_ptr<Image> headImage_;
    int status_ = 0;
    ListenerHandle over_, out_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dvk
