#pragma once
// The gear tip box: a title over a column of labels and a column of values,
// three formatted texts in a rounded dark box that follows the pointer on
// the stage and stays on it (left of the pointer at the right edge, above it
// at the bottom). A press anywhere closes it when `show` asks so.
//
// One instance per run (`instance`); it must be in the display tree while
// shown, since it follows the stage's pointer.

#include <memory>
#include <string>

#include "runtime/display/DisplayContainer.h"
#include "runtime/display/TextField.h"

namespace dvk {

class Stage;

class EquipmentTips : public DisplayContainer {
public:
    static EquipmentTips& instance();
    static bool hasInstance();

    EquipmentTips();
    ~EquipmentTips() override;

    void addHtmlTitleText(const std::string& html, double w = 0, double h = 0);
    void addHtmlLeftText(const std::string& html, double w = 0, double h = 0,
                         bool wordWrap = false);
    void addHtmlRightText(const std::string& html, double w = 0, double h = 0,
                          bool alignRight = true, bool wordWrap = false);
    int getLeftTextLineNum() const;
    int getRighTextLineNum() const;
    double get_w() const;
    double get_h() const;
    void setGap(double xGap = 10, double yGap = 10);
    double get_xGap() const { return xGap_; }
    double get_yGap() const { return yGap_; }
    void show(bool closeOnPress = true);
    void hide();

    const std::shared_ptr<TextField>& title() const { return title_; }
    const std::shared_ptr<TextField>& left() const { return left_; }
    const std::shared_ptr<TextField>& right() const { return right_; }
    bool following() const { return stage_ != nullptr; }
    // Places the box for a pointer at this stage point.
    void follow(double stageX, double stageY);

    // A rounded dark box of that size, taking no mouse input.
    static void drawBox(DisplayContainer& box, double w, double h);
    static std::shared_ptr<TextField> makeField(double x, double y);

private:
    void placeRight();
    void stopListening();

    std::shared_ptr<TextField> title_, left_, right_;
    SpritePtr box_;
    double leftW_ = 0, leftH_ = 0, rightW_ = 0, rightH_ = 0;
    bool leftFixed_ = false, rightFixed_ = false, rightAlignRight_ = true;
    double xGap_ = 10, yGap_ = 10;
    Stage* stage_ = nullptr;
    ListenerHandle move_, press_;
};

}  // namespace dvk
