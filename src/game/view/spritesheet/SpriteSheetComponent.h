#pragma once
// A sprite-sheet picture: a canvas as large as its first region's frame,
// onto which each draw step copies one region of the sheet image. The sheet
// image is shared, read-only, by every component of the same address
// (SheetImageStore); it may arrive inside the making. On arrival the
// component sends TavroReadyEvent::READY and draws its first region at once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/animation/SubTexture.h"
#include "game/view/spritesheet/SheetImageStore.h"
#include "iso/IDisposable.h"
#include "net/loader/ITavroLoadService.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class SpriteSheetComponent : public DisplayContainer, public iso::IDisposable {
public:
    using FrameList = std::shared_ptr<const std::vector<SubTexture>>;

    // Made from a frame list of at least one region; starts the fetch of
    // the sheet image through `loader` (the program's load service when none).
    static std::shared_ptr<SpriteSheetComponent> create(FrameList frames,
                                                        ITavroLoadService* loader = nullptr);
    ~SpriteSheetComponent() override;

    // One draw step (nothing while the sheet image is not in place).
    void render();
    int currentFrame() const { return currentFrame_; }
    void setCurrentFrame(int frame) { currentFrame_ = frame; }
    int totalFrames() const { return totalFrames_; }
    // The frame size of the region in use.
    int frameWidth() const;
    int frameHeight() const;
    // The sheet image's address: skill_assect_url with the image's stem.
    std::string assectUrl() const;
    bool hasSheetImage() const { return static_cast<bool>(sheet_); }
    bool sheetFailed() const { return failed_; }
    const BitmapDataPtr& sheetImage() const { return sheet_; }
    const std::shared_ptr<Bitmap>& canvas() const { return canvas_; }
    const SubTexture* subTextTure() const { return subTextTure_; }
    const Rect& rect() const { return rect_; }
    Point pt() const { return pt_; }

    // Told when the sheet image fails (once).
    std::function<void()> onFailed;

    void dispose() override;

private:
    explicit SpriteSheetComponent(FrameList frames);
    void fetch(ITavroLoadService& loader);
    void arrived(const BitmapDataPtr& image);

    FrameList frames_;
    int totalFrames_ = 0;
    std::shared_ptr<Bitmap> canvas_;
    const SubTexture* subTextTure_ = nullptr;
    SheetImageStore::Token request_;
    BitmapDataPtr sheet_;
    bool failed_ = false;
    int currentFrame_ = 0;
    Rect rect_;
    Point pt_;
};

}  // namespace dvk
