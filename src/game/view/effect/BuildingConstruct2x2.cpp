/*
 * Keeps a single dust clip, hidden and stopped, and lends it to whichever building asked last.
 * playUnder moves the clip into that building's container and starts it; a frame listener set up
 * in the constructor puts it away at the end. Without the art there is no clip, and playUnder does
 * nothing.
 */
#include "game/view/effect/BuildingConstruct2x2.h"

#include "game/util/Singleton.h"
#include "runtime/Log.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

namespace {

class MoveDustHolder : public Singleton<MoveDustHolder> {
public:
    static constexpr const char* kClassName = "dvk::BuildingConstruct2x2";
    explicit MoveDustHolder(Guard g) : Singleton(g) {}
    BuildingConstruct2x2 dust;
};

}  // namespace

BuildingConstruct2x2& BuildingConstruct2x2::shared() {
    return MoveDustHolder::getInstance().dust;
}

BuildingConstruct2x2::BuildingConstruct2x2() {
    if (!SymbolRegistry::global().has(ART)) {
        log::error(std::string("move effect: no art named ") + ART + "; no dust is shown");
        return;
    }
    clip_ = SymbolRegistry::global().createClip(ART);
    clip_->setMouseEnabled(false);
    clip_->setVisible(false);
    clip_->stop();
    frames_ = clip_->listen(display_event::ENTER_FRAME, [this](Event&) { onFrame(); });
}

void BuildingConstruct2x2::onFrame() {
    // The comparison is not an equality test, so a clip already past the last frame is stopped
    // too.
    if (clip_->currentFrame() < kLastFrame) return;
    clip_->stop();
    clip_->setVisible(false);
}

void BuildingConstruct2x2::playUnder(iso::IsoMapEntity& building) {
    if (!clip_) return;
    if (auto* parent = clip_->parent()) parent->removeChild(clip_.get());
    building.spritesContainer()->addChildAt(clip_, 0);
    clip_->setVisible(true);
    clip_->gotoAndPlay(1);
}

}  // namespace dvk
