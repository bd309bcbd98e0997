#pragma once
// A stand-alone button made from a skin symbol with a caption centred on
// it: the close buttons of the drawn popups and the page arrows of the
// scroll list. A clip skin shows frame 1 normal, 2 under the pointer and 4
// disabled; a caption wider than the skin stretches it (only the centre
// column of a scale-9 skin). Changes of caption, colour or skin are laid
// out once, on the next display frame.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/view/components/ui/AbstractButton.h"
#include "game/view/components/ui/DeferredLayout.h"
#include "runtime/display/TextField.h"

namespace dvk {

class GameSkinButton : public AbstractButton {
public:
    static constexpr double CAPTION_SIZE = 14;
    static constexpr double HOVER_WRAP_WIDTH = 150;

    // Makes a new skin (a skin symbol); may throw, or give none.
    using SkinFactory = std::function<DisplayObjectPtr()>;
    // Either a factory, used at layout, or a ready display object, used as it is.
    struct Skin {
        Skin(SkinFactory f) : factory(std::move(f)) {}
        template <class T>
        requires std::derived_from<T, DisplayObject> Skin(std::shared_ptr<T> o)
            : object(std::move(o)) {}
        // The symbol of that name (as symbol() below).
        Skin(const char* symbolName) : Skin(symbol(symbolName)) {}
        // A symbol of the UI art, looked up directly at layout.
        static Skin symbol(const std::string& name);
        SkinFactory factory;
        DisplayObjectPtr object;
    };

    static std::shared_ptr<GameSkinButton> create(Skin skin, std::string text = "",
                                                  std::function<void()> clickFunction = {},
                                                  std::string hoverLabel = "");

    GameSkinButton(Token t, Skin skin, std::string text, std::function<void()> clickFunction,
                   std::string hoverLabel);
    ~GameSkinButton() override;

    void setClickFunction(std::function<void()> fn) { clickFunction_ = std::move(fn); }
    void setLabelText(std::string text);
    // The caption and its colour (black when none is given).
    void setlabelText2(std::string text, std::uint32_t color = 0);
    void setButtonSkinClass(SkinFactory factory);
    const std::string& getHoverLabel() const { return hoverLabel_; }
    // Frame 1 or 4 of a clip skin, or the tint of any other skin, in every
    // case (after the base's work on a change).
    void setEnabled(bool on) override;
    // Also drops a pending layout.
    void dispose() override;

    const std::string& labelText() const { return labelText_; }
    std::uint32_t textColor() const { return textColor_; }
    const DisplayObjectPtr& skin() const { return skin_; }
    const std::shared_ptr<TextField>& textField() const { return textField_; }
    bool layoutPending() const { return layout_.pending(); }
    // Layouts done so far (one at construction).
    int layoutCount() const { return layouts_; }

protected:
    void finish() override;
    void onClick(MouseEvent& e) override;
    void onRollOver(MouseEvent& e) override;
    void onRollOut(MouseEvent& e) override;

private:
    SkinFactory skinClass_;
    DisplayObjectPtr skin_;
    bool skinClassChanged_ = false;
    double skinScaleX_ = 1;  // the skin's own horizontal scale, before stretching
    std::function<void()> clickFunction_;
    std::string labelText_;
    std::shared_ptr<TextField> textField_;
    std::uint32_t textColor_ = 0xFFFFFF;
    std::string hoverLabel_;
    DeferredLayout layout_;
    int layouts_ = 0;

    void layout();
    void makeSkin();
    void showFrame(int frame);
};

}  // namespace dvk
