/*
 * Fills three text fields, sizes a box behind them and keeps that box beside the pointer. The text
 * setters record each column's width and height, and show draws the box from those records, so the
 * texts must be set before show is called. show only draws and starts listening on the stage; the
 * first follow makes the box visible. hide clears the texts and sizes and stops the listening,
 * which leaves the instance ready for the next piece.
 */
#include "game/view/tooltip/EquipmentTips.h"

#include <algorithm>

#include "game/util/GameLog.h"
#include "game/util/Singleton.h"
#include "game/view/enum/CCColors.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace dvk {

namespace {
// The pointer starts empty and is filled by the first instance() call, so a keeper can exist
// before any tip box does.
struct EquipmentTipsKeeper : Singleton<EquipmentTipsKeeper> {
    static constexpr const char* kClassName = "dvk::EquipmentTipsKeeper";
    explicit EquipmentTipsKeeper(Guard g) : Singleton(g) {}
    std::shared_ptr<EquipmentTips> tips;
};
constexpr double kPad = 10, kTop = 5;
}  // namespace

EquipmentTips& EquipmentTips::instance() {
    auto& keeper = EquipmentTipsKeeper::getInstance();
    if (!keeper.tips) keeper.tips = std::make_shared<EquipmentTips>();
    return *keeper.tips;
}

// Asks for the keeper first, so that the question itself creates neither keeper nor box.
bool EquipmentTips::hasInstance() {
    return EquipmentTipsKeeper::hasInstance() && EquipmentTipsKeeper::getInstance().tips;
}

std::shared_ptr<TextField> EquipmentTips::makeField(double x, double y) {
    auto t = std::make_shared<TextField>();
    t->setAutoSize(AutoSize::Left);
    t->setSelectable(false);
    t->setMouseEnabled(false);
    t->setPosition(x, y);
    return t;
}

// Clears the old drawing first, so a box can be redrawn at a new size for each text.
void EquipmentTips::drawBox(DisplayContainer& box, double w, double h) {
    auto& g = box.graphics();
    g.clear();
    g.lineStyle(2, CCColors::ROUND_RECT_BORDER);
    g.beginFill(0x000000, 0.8);
    g.drawRoundRect(0, 0, w, h, 10, 10);
    g.endFill();
    box.setMouseEnabled(false);
}

// The background is added before the fields, so the texts lie above it. Everything starts hidden
// until follow has a position for it.
EquipmentTips::EquipmentTips() {
    box_ = std::make_shared<Sprite>();
    box_->setMouseEnabled(false);
    addChild(box_);
    title_ = makeField(kPad, kTop);
    left_ = makeField(kPad, kTop);
    right_ = makeField(kPad, kTop);
    addChild(title_);
    addChild(left_);
    addChild(right_);
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisible(false);
}

// The stage listeners capture this, so they must end before the object does.
EquipmentTips::~EquipmentTips() {
    stopListening();
}

void EquipmentTips::addHtmlTitleText(const std::string& html, double, double) {
    title_->setHtmlText(html);
    // Both columns start right under the title: a title 20 high at y 5 puts them at y 25.
    left_->setY(title_->y() + title_->height());
    right_->setY(left_->y());
}

void EquipmentTips::addHtmlLeftText(const std::string& html, double w, double h, bool wordWrap) {
    left_->setWordWrap(wordWrap);
    left_->setHtmlText(html);
    // A size of 0 means that side is not forced; either one being set turns auto-sizing off and
    // marks the field for replacement in hide.
    leftFixed_ = w != 0 || h != 0;
    if (leftFixed_) {
        left_->setAutoSize(AutoSize::None);
        if (w != 0) left_->setWidth(w);
        if (h != 0) left_->setHeight(h);
    }
    leftW_ = left_->width();
    leftH_ = left_->height();
    left_->setPosition(kPad, title_->y() + title_->height());
    placeRight();
}

void EquipmentTips::addHtmlRightText(const std::string& html, double w, double h, bool alignRight,
                                     bool wordWrap) {
    rightAlignRight_ = alignRight;
    right_->setWordWrap(wordWrap);
    // Sized to its text from its left edge: the column is placed after the
    // labels once its width is known; its lines align within it.
    right_->setAutoSize(AutoSize::Left);
    if (alignRight) {
        TextFormat f = right_->format();
        f.align = TextAlign::Right;
        right_->setFormat(f);
    }
    right_->setHtmlText(html);
    rightFixed_ = w != 0 || h != 0;
    if (rightFixed_) {
        right_->setAutoSize(AutoSize::None);
        if (w != 0) right_->setWidth(w);
        if (h != 0) right_->setHeight(h);
    }
    rightW_ = right_->width();
    rightH_ = right_->height();
    placeRight();
}

// The values start where the labels end: labels 60 wide put them at x 70. Both column setters call
// this, so they may run in either order.
void EquipmentTips::placeRight() {
    right_->setPosition(kPad + leftW_, left_->y());
}

// Empty text is answered here as 0 lines without asking the field.
int EquipmentTips::getLeftTextLineNum() const {
    return left_->text().empty() ? 0 : left_->numLines();
}

int EquipmentTips::getRighTextLineNum() const {
    return right_->text().empty() ? 0 : right_->numLines();
}

double EquipmentTips::get_w() const {
    return leftW_ + rightW_ < title_->width() ? title_->width() : leftW_ + rightW_ + 2 * kPad;
}

// The taller column counts. With a title 20 high and columns of 60 and 45 the result is 60 + 20 +
// 10 = 90, where the 10 covers the 5 above the title and 5 below the columns.
double EquipmentTips::get_h() const {
    return std::max(leftH_, rightH_) + title_->height() + kPad;
}

void EquipmentTips::setGap(double xGap, double yGap) {
    xGap_ = xGap;
    yGap_ = yGap;
}

void EquipmentTips::show(bool closeOnPress) {
    // The wider of title and columns decides: columns of 120 and 60 over a title of 150 give 200,
    // a title of 220 gives 240.
    const double w = leftW_ + rightW_ > title_->width() ? leftW_ + rightW_ + 2 * kPad
                                                        : title_->width() + 2 * kPad;
    drawBox(*box_, w, get_h());
    // Drops the listeners of an earlier show, so a repeated call does not follow twice and an old
    // close-on-press does not outlive its show.
    stopListening();
    stage_ = stage();
    if (!stage_) {
        GameLog::printError("EquipmentTips: shown outside the display tree");
        return;
    }
    move_ = stage_->listen(MouseEvent::MOUSE_MOVE, [this](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        follow(m.stageX(), m.stageY());
    });
    if (closeOnPress) press_ = stage_->listen(MouseEvent::MOUSE_DOWN, [this](Event&) { hide(); });
}

void EquipmentTips::follow(double stageX, double stageY) {
    if (!stage_) return;
    // The box's size on the stage: its parent may be scaled.
    const DisplayObject* frame = parent();
    const Point origin = frame ? frame->localToGlobal({0, 0}) : Point{0, 0};
    // Mapping (0, 0) and (1, 1) to the stage yields the parent's scale: under a scale of 2, a box
    // 100 wide takes 200 of the stage.
    const Point unit = frame ? frame->localToGlobal({1, 1}) : Point{1, 1};
    const double sx = unit.x - origin.x, sy = unit.y - origin.y;
    const double w = box_->width() * sx, h = box_->height() * sy;
    double x = stageX + xGap_, y = stageY + yGap_;
    // Flips to the other side of the pointer, gap included. On a stage 1000 wide, pointer at 950,
    // gap 10 and box 200: 960 + 200 passes the edge, so x becomes 740.
    if (x + w > stage_->stageWidth()) x = stageX - xGap_ - w;
    if (y + h > stage_->stageHeight()) y = stageY - yGap_ - h;
    // The sums above are in stage coordinates, but a position is set in the parent's.
    const Point local = frame ? frame->globalToLocal({x, y}) : Point{x, y};
    setPosition(local.x, local.y);
    setVisible(true);
}

void EquipmentTips::stopListening() {
    move_.dispose();
    press_.dispose();
}

void EquipmentTips::hide() {
    setVisible(false);
    title_->setText("");
    leftW_ = leftH_ = rightW_ = rightH_ = 0;
    // A column given a fixed size is replaced by a fresh auto-sized one.
    if (leftFixed_) {
        // A copy of left() or right() taken earlier keeps pointing at the removed field, so fetch
        // the fields anew after hide.
        removeChild(left_.get());
        left_ = makeField(kPad, kTop);
        addChild(left_);
        leftFixed_ = false;
    }
    if (rightFixed_) {
        removeChild(right_.get());
        right_ = makeField(kPad, kTop);
        addChild(right_);
        rightFixed_ = false;
    }
    left_->setText("");
    right_->setText("");
    stopListening();
    // Without a stage follow returns at once, so a late call cannot bring the hidden box back.
    stage_ = nullptr;
}

}  // namespace dvk
