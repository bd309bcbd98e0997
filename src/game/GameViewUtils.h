#pragma once
// Display helpers shared by every view: the look constants, greyed buttons,
// stage masks and covers, scene-to-screen maths, fitting pictures, and the
// two popup shortcuts of the whole program (the message box and the
// server-error box).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/ILoadingScreen.h"
#include "game/services/IPopupService.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/Filter.h"
#include "runtime/display/TextField.h"

namespace dvk {

class Clip;

class GameViewUtils {
public:
    GameViewUtils() = delete;

    static constexpr const char* STAGE_MASK_NAME = "gameStageMask";
    static constexpr const char* COVER_NAME = "gamecover";

    static constexpr std::uint32_t EXPANSION_DARK = 0xAAAAAA;
    static constexpr std::uint32_t EXPANSION_DARKER = 0x666666;
    static constexpr std::uint32_t TITLE_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t IMPORT_TEXT_COLOR = 0xFF0000;
    static constexpr std::uint32_t LABEL_FONT_WEIGHT = 0xFFFFFF;
    static constexpr int LABEL_FONTSIZE = 12;
    static constexpr int NAME_FONTSIZE = 18;
    static constexpr int TITLE_FONTSIZE = 24;
    static constexpr int SCROLL_TEXT_SIZE = 22;
    static constexpr const char* DEFAULT_FONT_FAMILY = "aril";
    static constexpr const char* NoProfileImageUrl = "NoProfileImage.png";

    static const ColorMatrixFilter& grayScaleFilter();
    static ColorTransform expansionTransform();
    static ColorTransform darkerTransform();
    static ColorTransform clearTransform() { return {}; }
    static const GlowFilter HighlightFilter;
    static const GlowFilter InvadedHighlightFilter;
    static const GlowFilter InvadingHighlightFilter;
    static const GlowFilter HelpedHighlightFilter;
    static const GlowFilter EnemyHighlightFilter;
    static const GlowFilter beDefensedHighlightFilter;
    static const GlowFilter ImageStrokeFilter;
    static const GlowFilter LootFilter;
    static const GlowFilter LootShadowFilter;
    static const GlowFilter PanelFilter;
    static const DropShadowFilter ProgressBarFilter;

    // Buttons: mouse on, filters cleared, clips on frame 1, the handler on
    // click; or mouse off, grey, clips on frame 4, the handler removed.
    static void enableButton(DisplayObject& button, std::function<void()> onClick);
    static void disableButton(DisplayObject& button);
    static void setButtonEnabled(DisplayObject& button, std::function<void()> onClick,
                                 bool enabled);

    static bool hideIfExists(DisplayObject* obj);
    static bool showIfExists(DisplayObject* obj);
    static void alignTextVertically(TextField& field, const DisplayObject* reference = nullptr,
                                    double offset = 0);
    static void addFilter(DisplayObject& obj, const Filter& filter);
    static void removeFilter(DisplayObject& obj);

    // A black rectangle at alpha 0.5 over the stage.
    static SpritePtr getGameStageMask(double stageWidth, double stageHeight);
    static void showModeCover(DisplayContainer& popupLayer, double stageWidth, double stageHeight);
    static void hideCoverMode(DisplayContainer& popupLayer);

    // The screen position of a scene point under the iso stage's camera.
    static double getCurrentScreenX(double sceneX, double cameraX, double zoom, double stageWidth);
    static double getCurrentScreenY(double sceneY, double cameraY, double zoom, double stageHeight);
    static Point localToLocal(const DisplayObject& from, const DisplayObject& to);
    // The names from the outermost ancestor down, joined by ".".
    static std::string fullyQualifiedName(const DisplayObject& obj);

    // Scaled uniformly to cover (fill) or fit the box, on white, cropped to
    // the box (from the centre when asked).
    static BitmapDataPtr fitImageProportionally(const DisplayObject& obj, double width,
                                                double height, bool center = true,
                                                bool fill = true);
    static BitmapDataPtr cropBitmap(const DisplayObject& obj, double x, double y, double width,
                                    double height);
    static BitmapDataPtr scaleBitmap(const DisplayObject& obj, double scaleX, double scaleY);

    // One bitmap per frame of the clip (frames that draw nothing are left
    // out), drawn into the rectangle or the clip's own bounds.
    static std::vector<BitmapDataPtr> movieclipToBitmapDataArray(
        Clip& clip, const std::optional<Rect>& frame = {}, bool scale = true);
    // The frames side by side on white, at most ten of them.
    static BitmapDataPtr movieclipToBitmapDataImg(Clip& clip, const std::optional<Rect>& frame = {},
                                                  bool scale = true);
    // The box around the drawn (non-transparent) pixels.
    static Rect getVisibleBounds(const DisplayObject& obj);
    static void smoothImage(Bitmap& bitmap);
    // Flies a copy of the object to the target in the top-most layer.
    static void tweenItemToTarget(const DisplayObject& obj, const DisplayObject& target,
                                  DisplayContainer& topLayer);
    // Tweens the object's colour saturation (1 is the normal look).
    static void desaturate(DisplayObject& obj, double saturation, double seconds);
    static ColorMatrixFilter saturationFilter(double saturation);

    // Queues a message box, modal and immediate.
    static void showConfirmPopup(IPopupService& popups, const std::string& text,
                                 std::function<void()> onOk = {},
                                 std::function<void()> onCancel = {},
                                 const std::string& okLabel = "",
                                 const std::string& cancelLabel = "");
    // Hides the busy overlay and queues the one server-error box with this
    // text; its button shows the overlay again and goes home.
    static void showServerErrorPopup(IPopupService& popups, ILoadingScreen* busy,
                                     const std::string& text, const std::string& buttonLabel,
                                     std::function<void()> goHome);
};

}  // namespace dvk
