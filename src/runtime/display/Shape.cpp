/*
 * Paints the shape's graphics with its own scale-9 grid, with the grid handed down from its
 * parent, or plainly when neither applies.
 */
#include "runtime/display/Shape.h"

#include <cmath>

#include "runtime/display/Renderer.h"

namespace dvk {

void Shape::renderContent(Renderer& r, RenderContext& ctx) const {
    if (graphics_.empty()) return;
    cairo_save(ctx.cr);
    if (scale9Grid()) {
        Graphics::Scale9 nine{*scale9Grid(), graphics_.bounds(),
                              std::hypot(ctx.matrix.a, ctx.matrix.b),
                              std::hypot(ctx.matrix.c, ctx.matrix.d)};
        graphics_.render(ctx.cr, ctx.colors, &nine);
    } else if (ctx.nine && scaleX() == 1 && scaleY() == 1 && rotation() == 0) {
        // A shape of a scale-9 clip: the clip's grid in this shape's space.
        Graphics::Scale9 nine = *ctx.nine;
        // Subtracting the position is enough because this branch requires scale 1 and no rotation:
        // grid x 10 with the shape at x 4 gives 6.
        nine.grid.x -= x(), nine.grid.y -= y();
        nine.bounds.x -= x(), nine.bounds.y -= y();
        graphics_.render(ctx.cr, ctx.colors, &nine);
    } else {
        graphics_.render(ctx.cr, ctx.colors);
    }
    cairo_restore(ctx.cr);
    ++r.stats.drawn;
}

}  // namespace dvk
