/*
 * Shows a label, an optional time text and a filling bar above a map object, refreshed on every
 * frame of the stage. updateProgress is the centre: it writes the remaining time, turns the time
 * period into a fraction and passes it to setProgress, which also lays out the parts and follows
 * the object. At a full bar the overlay hides, stops its frame listener and runs the stored
 * callback. That callback may bind the bar to another job through changeGameIsoPlayerBuilding,
 * which starts the frames again.
 */
#include "game/view/context/IsoBuildingProgressBar.h"

#include <algorithm>

#include "game/GameFontsEN.h"
#include "game/model/player/ModelClock.h"
#include "game/util/TimeFormatter.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/components/progressBar/StandaloneProgressBar.h"
#include "game/view/enum/CCColors.h"
#include "iso/IsoBuilding.h"
#include "runtime/display/DisplayEvents.h"

namespace dvk {

namespace {
GlowFilter timeGlow() {
    GlowFilter g;
    g.color = 0x000000;
    g.alpha = 1;
    g.blurX = g.blurY = 1.1;
    g.strength = 20;
    return g;
}
}  // namespace

IsoBuildingProgressBar::IsoBuildingProgressBar(iso::IsoMapEntity& entity, TimePeriod period,
                                               std::string labelText, bool showTimeLabel,
                                               Hide hideCallBack)
    : BuildingHoverGraphicBase(entity),
      hideCallBack_(std::move(hideCallBack)),
      labelText_(std::move(labelText)),
      showTimeLabel_(showTimeLabel),
      timePeriod_(period) {
    // Called from the constructor, these reach this class's own versions even where a derived
    // class overrides them. init comes first because updateProgress writes into the parts it
    // creates.
    init();
    updateProgress();
    startFrames();
}

IsoBuildingProgressBar::~IsoBuildingProgressBar() = default;

void IsoBuildingProgressBar::init() {
    content_ = std::make_shared<DisplayContainer>();
    content_->setMouseEnabled(false);
    content_->setMouseChildren(false);
    const GameFontsEN fonts;
    const FontFamily& font = fonts.toolTipFontFamily();
    label_ = TextFieldFactory::getInstance().create(font, FONT_SIZE, COLOR);
    label_->setText(labelText_);
    label_->setFilters({timeGlow()});
    const double labelWidth = label_->width();
    double timeWidth = 0;
    if (showTimeLabel_) {
        timeText_ =
            TextFieldFactory::getInstance().create(font, TIME_FONT_SIZE, TIME_LEFT_FONT_COLOR);
        timeText_->setText(timePeriod_.toString());
        timeText_->setFilters({timeGlow()});
        timeWidth = timeText_->width();
    }
    // The width is measured here once, from the initial texts; later texts do not resize the bar.
    width_ = labelWidth + timeWidth + 2 * LEFT_PADDING + TEXT_MARGIN;
    // Centres label and time as one block, then shifts it right by 4.5% of the width: with texts
    // of 60 and 40 in a width of 140, the label starts at 20 + 6.3 = 26.3.
    label_->setX((width_ - (labelWidth + timeWidth)) / 2 + 0.045 * width_);
    fill_ = std::make_shared<StandaloneProgressBar>(CCColors::PROCESSBAR_YELLOW, width_, BAR_HEIGHT,
                                                    CCColors::PROCESSBAR_DARKYELLOW);
    content_->addChild(fill_);
    content_->addChild(label_);
    if (timeText_) content_->addChild(timeText_);
    content_->setX(-width_ / 2);
    repositionContentContainer();
    setSprites({content_});
}

void IsoBuildingProgressBar::startFrames() {
    // Dropping the old handle first keeps a restart from leaving two listeners. Without a stage
    // the bar gets no frame updates.
    frames_.dispose();
    if (auto* stage = isoStage())
        frames_ = stage->listen(display_event::ENTER_FRAME, [this](Event&) { updateProgress(); });
}

void IsoBuildingProgressBar::dispose() {
    // Taking it off its layer may drop the last owner.
    auto self = weak_from_this().lock();
    BuildingHoverGraphicBase::dispose();
    frames_.dispose();
    if (fill_ && content_) content_->removeChild(fill_.get());
    fill_.reset();
    timeText_.reset();
    timePeriod_ = TimePeriod(0, 0);
    if (auto* scene = parentScene()) scene->removeChild(this);
}

void IsoBuildingProgressBar::setProgress(double fraction) {
    if (fill_) fill_->setProgress(fraction);
    redrawLayout();
}

void IsoBuildingProgressBar::setTimeLabel(const std::string& text) {
    if (!showTimeLabel_ || !timeText_) return;
    // Called on every frame, while the formatted time often stays the same; equal text is neither
    // written nor counted in timeWrites_.
    if (timeText_->text() == text) return;
    timeText_->setText(text);
    ++timeWrites_;
    redrawLayout();
}

void IsoBuildingProgressBar::setLabelText(const std::string& text) {
    labelText_ = text;
    // The time text is placed against the new label width at the next redrawLayout.
    if (label_) label_->setText(text);
}

void IsoBuildingProgressBar::idle() {
    frames_.dispose();
}

void IsoBuildingProgressBar::redrawLayout() {
    repositionContentContainer();
    if (!label_) return;
    if (fill_) fill_->setY(label_->y());
    if (timeText_) {
        timeText_->setX(label_->x() + label_->width());
        timeText_->setY(label_->y());
    }
}

void IsoBuildingProgressBar::repositionContentContainer() {
    iso::IsoMapEntity* entity = building();
    // With no object bound, the bar stays where it was.
    if (!entity) return;
    moveTo(entity->x(), entity->y(), entity->height());
    container()->setScale(inverseZoom());
    afterReposition();
}

double IsoBuildingProgressBar::fraction() const {
    const double length = timePeriod_.length();
    // 30 seconds passed of 120 give 0.25. A period without length counts as full, which also
    // avoids dividing by zero.
    return length > 0 ? timePeriod_.timePassed() / length : 1;
}

void IsoBuildingProgressBar::updateProgress() {
    if (showTimeLabel_)
        setTimeLabel(
            getTimeString(TimeFormatter::formatWithShorthandUnits(timePeriod_.timeLeft())));
    // Time running past the end of the period would give more than 1.
    const double f = std::clamp(fraction(), 0.0, 1.0);
    setProgress(f);
    // The check for a bound object keeps a disposed bar from running the callback.
    if (f >= 1 && building()) onFull();
}

void IsoBuildingProgressBar::onFull() {
    // Passing false makes hide call idle, which ends the frame updates. This must come before the
    // callback: afterwards it would stop the listener that a rebinding callback had just started.
    hide(0.3, 0, false);
    runHideCallBack();
}

void IsoBuildingProgressBar::runHideCallBack() {
    // The callback may rebind this bar (the next order's job): call a copy.
    if (Hide h = hideCallBack_) h();
}

double IsoBuildingProgressBar::progress() const {
    return fill_ ? fill_->progress() : 0;
}

void IsoBuildingProgressBar::changeGameIsoPlayerBuilding(iso::IsoMapEntity& entity, Hide hide) {
    setBuilding(&entity);
    if (fill_) fill_->setProgress(0);
    hideCallBack_ = std::move(hide);
    // The cast gives null for an entity that is not an IsoBuilding, and setBuildingLabel receives
    // that null.
    setBuildingLabel(dynamic_cast<iso::IsoBuilding*>(&entity));
    timePeriod_ = getTimePeriod();
    // onFull ended the previous listener, so a bar reused from the callback needs a new one here.
    // The alpha it set to 0 is not raised by this body, which does not call show.
    startFrames();
}

}  // namespace dvk
