#pragma once
// Finds the device area a frame has to redraw. Each drawn piece (a leaf, a
// container's own shapes, or a subtree drawn as one surface for filters or
// cache-as-bitmap) is remembered with what decides its pixels: device
// transform, colours, clip, content version. The next frame compares: a
// piece that changed, appeared or went away damages where it was and where
// it is now. A container whose child list or own look changed damages its
// whole area. Pieces live in a flat list; each object notes its place in
// it, so a frame looks nothing up by hash.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Geometry.h"

namespace dvk {

class DisplayObject;

class DamageTracker {
public:
    // Walks the children of `root` drawn under `matrix` inside `view` (device
    // pixels) and returns the damaged rectangles, whole pixels, at most a
    // few, each inside `view`.
    std::vector<Rect> update(const DisplayObject& root, const Matrix& matrix, const Rect& view);
    // True when a piece's pixel buffer changed since the last update (only
    // asked while the tree is unchanged, so every piece is still alive).
    bool versionsChanged() const;
    // Forgets the last frame (the next update damages every piece).
    void reset() {
        pieces_.clear();
        free_.clear();
    }

private:
    struct Piece {
        Matrix matrix;
        ColorTransform colors;
        Rect clip, area;
        double margin = 0;  // device pixels its drawing reaches past `area`
        std::optional<std::uint64_t> version;
        std::uint64_t seen = 0;
        const DisplayObject* owner = nullptr;  // nullptr: a free slot
    };
    std::vector<Piece> pieces_;
    std::vector<std::uint32_t> free_;
    std::uint64_t walk_ = 0;
    std::vector<Rect> damage_;
    std::vector<std::pair<const DisplayObject*, std::uint64_t>> versioned_;

    void visit(const DisplayObject& obj, const Matrix& parent, const ColorTransform& colors,
               const Rect& clip);
    void record(const DisplayObject& obj, const Matrix& m, const ColorTransform& colors,
                const Rect& clip, const Rect& local, bool changed, double margin);
    void add(const Rect& r, double margin);
    // The piece `obj` had in the last frame, or nullptr.
    Piece* pieceOf(const DisplayObject& obj);
};

}  // namespace dvk
