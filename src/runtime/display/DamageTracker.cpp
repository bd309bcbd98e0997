#include "runtime/display/DamageTracker.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/DisplayContainer.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/ImageFilters.h"
#include "runtime/display/WalkPrefetch.h"

namespace dvk {

namespace {
// Antialiased edges, hairlines and miters reach a little past the bounds.
constexpr double kMargin = 2;
// A surface of its own holds all it paints inside its bounds and is painted
// at most half a pixel off them (moved by a fraction).
constexpr double kSurfaceMargin = 1;
// Beyond this many rectangles one box around them all is cheaper to clip.
constexpr std::size_t kMaxRects = 8;

Rect grown(const Rect& r, double by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

Rect wholePixels(const Rect& r) {
    double x = std::floor(r.x), y = std::floor(r.y);
    return {x, y, std::ceil(r.right()) - x, std::ceil(r.bottom()) - y};
}

// Rectangles joined where their rows overlap: each band spans the rows and
// the columns of its rectangles. Rows of animations redraw their rows, not
// the gaps between; too many bands become one box around them all.
std::vector<Rect> bands(std::vector<Rect> rects) {
    std::sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) { return a.y < b.y; });
    std::vector<Rect> out;
    for (const Rect& r : rects) {
        if (!out.empty() && r.y < out.back().bottom())
            out.back() = out.back().united(r);
        else
            out.push_back(r);
    }
    if (out.size() > kMaxRects) {
        Rect all;
        for (const Rect& r : out) all = all.united(r);
        out = {all};
    }
    return out;
}

double filtersReach(const DisplayObject& obj) {
    double reach = 0;
    for (const auto& f : obj.filters()) reach = std::max(reach, filterReach(f));
    return reach;
}
}  // namespace

void DamageTracker::learn(const DisplayObject& root, const Matrix& matrix, const Rect& view) {
    gathering_ = false;
    update(root, matrix, view);
    gathering_ = true;
}

std::vector<Rect> DamageTracker::update(const DisplayObject& root, const Matrix& matrix,
                                        const Rect& view) {
    ++walk_;
    walked_ = 0;
    damage_.clear();
    versioned_.clear();
    if (root.isContainer()) {
        const auto* c = static_cast<const DisplayContainer*>(&root);
        if (root.contentChanged())
            add(matrix.apply(root.contentBounds()).intersection(view), kMargin);
        if (!c->graphics().empty() || pieceOf(root))
            record(root, matrix, {}, view, c->graphics().bounds(), root.contentChanged(), kNoGroup,
                   kMargin);
        root.clearContentChanged();
        visitChildren(*c, matrix, {}, view, kNoGroup);
    }
    for (std::uint32_t i = 0; i < pieces_.size(); ++i) {
        Piece& p = pieces_[i];
        if (!p.owner || p.seen == walk_) continue;
        if (keptWhole(p)) {
            // Unchanged but for a pixel buffer drawn into in place.
            if (p.version) {
                std::optional<std::uint64_t> version = p.owner->contentVersion();
                if (version != p.version) {
                    add(p.area, p.margin);
                    p.version = version;
                }
                if (version) versioned_.emplace_back(p.owner, *version);
            }
            continue;
        }
        add(p.area, p.margin);
        p.owner = nullptr;
        free_.push_back(i);
    }
    std::vector<Rect> out;
    if (!gathering_) return out;
    for (const Rect& d : damage_) {
        Rect r = wholePixels(d).intersection(view);
        if (!r.empty()) out.push_back(r);
    }
    // Far too many (a crowd of animations) become bands at once: merging
    // them pairwise first would cost more than the redraw it saves.
    if (out.size() > 4 * kMaxRects) out = bands(std::move(out));
    // Overlapping rectangles merge; too many become one.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < out.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < out.size(); ++j)
                if (out[i].intersects(out[j])) {
                    out[i] = out[i].united(out[j]);
                    out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
    }
    if (out.size() > kMaxRects) out = bands(std::move(out));
    return out;
}

void DamageTracker::visitChildren(const DisplayContainer& c, const Matrix& m,
                                  const ColorTransform& colors, const Rect& clip,
                                  std::uint32_t group) {
    const auto& kids = c.children();
    const std::size_t n = kids.size();
    for (std::size_t i = 0; i < n; ++i) {
        prefetchWalkAhead(kids, i);
        visit(*kids[i], m, colors, clip, group);
    }
}

void DamageTracker::visit(const DisplayObject& obj, const Matrix& parent,
                          const ColorTransform& parentColors, const Rect& parentClip,
                          std::uint32_t group) {
    ++walked_;
    // What the renderer skips leaves no piece (a piece that goes away
    // damages where it was).
    if (!obj.visible()) return;
    Matrix m = parent * obj.matrix();
    // (an object of plain look has no colours, mask, filters or cache)
    const bool plain = obj.plainLook();
    ColorTransform own = plain ? ColorTransform{} : obj.colorTransform();
    own.alphaMultiplier *= obj.alpha();
    ColorTransform colors = parentColors.concat(own);
    if (colors.alphaMultiplier <= 0 && colors.alphaOffset <= 0) return;
    Rect clip = parentClip;
    if (const auto* mask = plain || !obj.mask() ? nullptr : &*obj.mask()) {
        clip = clip.intersection(m.apply(mask->rect));
        if (clip.empty()) return;
    }
    const auto* container =
        obj.isContainer() ? static_cast<const DisplayContainer*>(&obj) : nullptr;
    const bool surface = !plain && (!obj.filters().empty() || obj.cacheAsBitmap());
    bool unit = !container || surface;
    if (unit) {
        Rect local = obj.contentBounds();
        if (surface) local = grown(local, filtersReach(obj));
        // A surface of its own is stale when anything below it changed.
        bool changed = container ? obj.dirty() || obj.contentChanged() : obj.contentChanged();
        record(obj, m, colors, clip, local, changed, group, surface ? kSurfaceMargin : kMargin);
        obj.clearContentChanged();
        return;
    }
    if (Piece* p = pieceOf(obj);
        p && p->subtreeChanges == obj.subtreeChanges() && p->matrix == m && p->colors == colors &&
        p->clip == clip) {
        p->seen = p->kept = walk_;
        return;
    }
    if (obj.contentChanged()) add(m.apply(obj.contentBounds()).intersection(clip), kMargin);
    const std::uint32_t self =
        record(obj, m, colors, clip, container->graphics().bounds(), obj.contentChanged(), group,
               kMargin);
    pieces_[self].subtreeChanges = obj.subtreeChanges();
    obj.clearContentChanged();
    visitChildren(*container, m, colors, clip, self);
}

std::uint32_t DamageTracker::record(const DisplayObject& obj, const Matrix& m,
                                    const ColorTransform& colors, const Rect& clip,
                                    const Rect& local, bool changed, std::uint32_t group,
                                    double margin) {
    Rect area = local.empty() ? Rect{} : m.apply(local).intersection(clip);
    std::optional<std::uint64_t> version = obj.contentVersion();
    if (version) versioned_.emplace_back(&obj, *version);
    Piece* found = pieceOf(obj);
    const bool fresh = !found;
    if (fresh) {
        std::uint32_t index;
        if (free_.empty()) {
            index = static_cast<std::uint32_t>(pieces_.size());
            pieces_.emplace_back();
        } else {
            index = free_.back();
            free_.pop_back();
            pieces_[index] = Piece{};
        }
        found = &pieces_[index];
        found->owner = &obj;
        obj.damageSlot() = {this, index};
    }
    Piece& p = *found;
    if (fresh) {
        add(area, margin);
    } else if (changed || p.version != version || !(p.matrix == m) || !(p.colors == colors) ||
               !(p.clip == clip) || p.margin != margin) {
        add(p.area, p.margin);
        add(area, margin);
    }
    p.matrix = m;
    p.colors = colors;
    p.clip = clip;
    p.area = area;
    p.margin = margin;
    p.version = version;
    p.seen = walk_;
    p.group = group;
    p.groupOwner = group == kNoGroup ? nullptr : pieces_[group].owner;
    return obj.damageSlot().index;
}

bool DamageTracker::keptWhole(const Piece& p) const {
    // Up the containers noted at the last walk that reached it: the first
    // one reached by this walk decides (kept whole, or walked without
    // reaching this piece). A container gone since is noted no more.
    for (const Piece* cur = &p; cur->group != kNoGroup;) {
        const Piece& up = pieces_[cur->group];
        if (!up.owner || up.owner != cur->groupOwner) return false;
        if (up.seen == walk_) return up.kept == walk_;
        cur = &up;
    }
    return false;
}

DamageTracker::Piece* DamageTracker::pieceOf(const DisplayObject& obj) {
    // The note is only trusted when the slot still names the object: a new
    // object at a freed one's address, or one drawn by another stage, starts
    // a piece of its own (the old one goes unseen and damages its area).
    const auto& slot = obj.damageSlot();
    if (slot.tracker != this || slot.index >= pieces_.size()) return nullptr;
    Piece& p = pieces_[slot.index];
    return p.owner == &obj ? &p : nullptr;
}

bool DamageTracker::versionsChanged() const {
    for (const auto& [obj, version] : versioned_)
        if (obj->contentVersion() != version) return true;
    return false;
}

void DamageTracker::add(const Rect& r, double margin) {
    if (gathering_ && !r.empty()) damage_.push_back(grown(r, margin));
}

}  // namespace dvk
