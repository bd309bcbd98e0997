/*
 * Describes how effect animation records fill the option structs, with one lazily built table per
 * struct. The sprite-sheet and movie tables start from the table of AnimationOptions, so a field
 * added there reaches both of them. Each table is built on first use and then shared.
 */
#include "game/model/animation/AnimationOptions.h"

namespace dvk {

const FieldTable<AnimationOptions>& AnimationOptions::fields() {
    static const FieldTable<AnimationOptions> table = [] {
        FieldTable<AnimationOptions> t;
        t.field("loop", &AnimationOptions::loop);
        t.field("base_cache_key", &AnimationOptions::base_cache_key);
        t.field("type", &AnimationOptions::type);
        t.field("id", &AnimationOptions::id);
        t.field("name", &AnimationOptions::name);
        t.field("sound", &AnimationOptions::sound);
        t.field("offset_x", &AnimationOptions::offset_x);
        t.field("offset_y", &AnimationOptions::offset_y);
        t.field("usefor", &AnimationOptions::usefor);
        t.field("unlock_level", &AnimationOptions::unlock_level);
        return t;
    }();
    return table;
}

const FieldTable<SpriteSheetAnimationOptions>& SpriteSheetAnimationOptions::fields() {
    static const FieldTable<SpriteSheetAnimationOptions> table = [] {
        FieldTable<SpriteSheetAnimationOptions> t;
        // Calling the base's fields() here makes sure its table exists before this one draws on
        // it, whichever is asked for first.
        t.inherit(AnimationOptions::fields());
        t.field("numFrames", &SpriteSheetAnimationOptions::numFrames);
        t.field("frameWidth", &SpriteSheetAnimationOptions::frameWidth);
        t.field("frameHeight", &SpriteSheetAnimationOptions::frameHeight);
        t.field("fps", &SpriteSheetAnimationOptions::fps);
        return t;
    }();
    return table;
}

const FieldTable<MovieClipAnimationOptions>& MovieClipAnimationOptions::fields() {
    static const FieldTable<MovieClipAnimationOptions> table = [] {
        FieldTable<MovieClipAnimationOptions> t;
        // Adds no field of its own; `type` is among the inherited ones, so a value read for it
        // replaces the constructor's "movieclip".
        t.inherit(AnimationOptions::fields());
        return t;
    }();
    return table;
}

}  // namespace dvk
