#include "game/view/battle/ClipFrames.h"

#include <cmath>

#include "runtime/display/Bitmap.h"

namespace dvk {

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

ClipPtr ClipFrames::instance(const Frames& frames) {
    auto clip = std::make_shared<Clip>();
    for (const Frame& f : frames) {
        auto bitmap = std::make_shared<Bitmap>(f.pixels, true);
        bitmap->setX(f.x);
        bitmap->setY(f.y);
        clip->addFrame({bitmap}, f.label);
    }
    return clip;
}

BattleCharacter::ClipFactory ClipFrames::cached(BattleCharacter::ClipFactory art) {
    auto cache = std::make_shared<std::map<std::string, std::shared_ptr<Frames>>>();
    return [art = std::move(art), cache](const std::string& name) -> ClipPtr {
        auto it = cache->find(name);
        if (it == cache->end()) {
            ClipPtr source = art ? art(name) : nullptr;
            // A missing class is asked again next time: the art may come later.
            if (!source) return nullptr;
            it = cache->emplace(name, std::make_shared<Frames>(draw(*source))).first;
        }
        return instance(*it->second);
    };
}

}  // namespace dvk
