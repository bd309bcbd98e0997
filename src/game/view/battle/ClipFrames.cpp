#include "game/view/battle/ClipFrames.h"

#include <cmath>

namespace dvk {

namespace {

// `pixels` flipped left to right through the same nearest-pixel paint the
// stage uses for a mirrored bitmap, so that showing the copy unflipped
// changes no pixel.
BitmapDataPtr flip(const BitmapDataPtr& pixels) {
    auto out = BitmapData::create(pixels->width(), pixels->height());
    Bitmap source(pixels, true);
    out->draw(source, Matrix{-1, 0, 0, 1, double(pixels->width()), 0});
    return out;
}

}  // namespace

ClipFrames::Frames ClipFrames::draw(Clip& source) {
    Frames frames;
    for (int n = 1; n <= source.totalFrames(); ++n) {
        source.gotoAndStop(n);
        Rect r = source.getBounds(&source);
        const ClipFrame* f = source.frame(n);
        Frame out;
        out.label = f ? f->label : std::string();
        out.x = std::floor(r.x);
        out.y = std::floor(r.y);
        const int w = std::max(1, static_cast<int>(std::ceil(r.x + r.width) - out.x));
        const int h = std::max(1, static_cast<int>(std::ceil(r.y + r.height) - out.y));
        out.pixels = BitmapData::create(w, h);
        out.pixels->draw(source, Matrix::translation(-out.x, -out.y));
        frames.push_back(std::move(out));
    }
    return frames;
}

ClipFrames::FrameClip::FrameClip(std::shared_ptr<Frames> frames) : frames_(std::move(frames)) {
    for (const Frame& f : *frames_) {
        auto bitmap = std::make_shared<Bitmap>(f.pixels, true);
        bitmap->setX(f.x);
        bitmap->setY(f.y);
        bitmaps_.push_back(bitmap);
        addFrame({bitmap}, f.label);
    }
}

void ClipFrames::FrameClip::setFacingLeft(bool left) {
    if (left == left_) return;
    left_ = left;
    for (std::size_t i = 0; i < bitmaps_.size(); ++i) {
        Frame& f = (*frames_)[i];
        Bitmap& b = *bitmaps_[i];
        if (left && !f.flipped) f.flipped = flip(f.pixels);
        // Under the clip's flip, the flipped pixels at x + width flipped
        // again fall where the plain ones would.
        b.setBitmapData(left ? f.flipped : f.pixels);
        b.setScaleX(left ? -1 : 1);
        b.setX(left ? f.x + f.pixels->width() : f.x);
    }
}

BattleCharacter::ClipFactory ClipFrames::cached(BattleCharacter::ClipFactory art) {
    struct Entry {
        std::shared_ptr<Frames> frames;
        // Instances made so far; one only the cache holds is free again.
        std::vector<std::shared_ptr<FrameClip>> instances;
    };
    auto cache = std::make_shared<std::map<std::string, Entry>>();
    return [art = std::move(art), cache](const std::string& name) -> ClipPtr {
        auto it = cache->find(name);
        if (it == cache->end()) {
            ClipPtr source = art ? art(name) : nullptr;
            // A missing class is asked again next time: the art may come later.
            if (!source) return nullptr;
            it = cache->emplace(name, Entry{std::make_shared<Frames>(draw(*source)), {}}).first;
        }
        Entry& entry = it->second;
        // A fighter changes clips at every state: a free instance is reused,
        // set as a fresh one starts.
        for (const auto& clip : entry.instances)
            if (clip.use_count() == 1 && !clip->parent()) {
                clip->setMatrix({});
                clip->setAlpha(1);
                clip->setVisible(true);
                clip->setFacingLeft(false);
                clip->gotoAndPlay(1);
                return clip;
            }
        entry.instances.push_back(std::make_shared<FrameClip>(entry.frames));
        return entry.instances.back();
    };
}

}  // namespace dvk
