#pragma once
// An action animation that shows the owner's symbol for its action and
// virtual facing (mirrored for the eastern facings), stepping one picture
// every second display frame and reporting each cycle's start and end.

#include <string>

#include "iso/IsoAction.h"
#include "runtime/display/Clip.h"

namespace dvk::iso {

class IsoMovieClipAction : public IsoAction {
public:
    explicit IsoMovieClipAction(IsoMovableEntity* owner);
    ~IsoMovieClipAction() override;

    // Puts up the symbol of the owner's current action and facing.
    void update() override;
    void play() override;
    void stop() override;
    double height() const override;
    double width() const override;
    bool isReady() const override { return movieClip_ && !isLoading(); }

    const ClipPtr& movieClip() const { return movieClip_; }
    // The name of the symbol shown ("" when none).
    const std::string& shownSymbol() const { return shownSymbol_; }
    int frameCountIndex() const { return frameCountIndex_; }
    bool blit() const { return blit_; }
    void setBlit(bool v);
    // Scales the shown symbol about its anchor, which stays on the tile.
    void setSymbolScale(double s);

    // The avatar address template with the file name in place of "$".
    static std::string getAnimationUrl(const std::string& fileName);

    ListenerHandle listenReady(Listener listener);
    void dispose() override;

private:
    void takeDown();
    void onFrame();

    ClipPtr movieClip_;
    std::string shownSymbol_;
    double anchorX_ = 0, anchorY_ = 0;
    ListenerHandle frameHook_;
    int frameCountIndex_ = 0;
    bool blit_ = true;
};

}  // namespace dvk::iso
