/*
 * Turns the children's world boxes into a draw order. A first pass compares every pair and lists
 * what lies behind each child, and a depth-first walk then emits a child once its list is used up.
 * The result goes back through setChildOrder, which also moves the containers.
 */
#include "runtime/iso/DefaultSceneLayoutRenderer.h"

#include <vector>

#include "runtime/iso/IsoScene.h"

namespace dvk::iso {

void DefaultSceneLayoutRenderer::renderScene(IsoScene& scene) {
    const auto& kids = scene.children();
    const std::size_t n = kids.size();
    if (n < 2) return;
    // behind[i]: the children behind child i, in child order.
    std::vector<std::vector<std::size_t>> behind(n);
    for (std::size_t a = 0; a < n; ++a) {
        const IsoDisplayObject& A = *kids[a];
        const double ax = A.x() + A.width(), ay = A.y() + A.length(), az = A.z() + A.height();
        for (std::size_t b = 0; b < n; ++b) {
            if (a == b) continue;
            const IsoDisplayObject& B = *kids[b];
            // Strict comparison keeps touching boxes unrelated: with A at x 0 and width 32, a B at
            // x 32 is not behind A.
            if (B.x() < ax && B.y() < ay && B.z() < az) behind[a].push_back(b);
        }
    }
    std::vector<char> visited(n, 0);
    std::vector<IsoDisplayObjectPtr> order;
    order.reserve(n);
    // Iterative depth-first placement (deep scenes must not overflow the stack).
    std::vector<std::pair<std::size_t, std::size_t>> stack;
    for (std::size_t i = 0; i < n; ++i) {
        if (visited[i]) continue;
        // Marking on push, not on placement, places each child once and ends the walk when boxes
        // are behind each other.
        visited[i] = 1;
        stack.push_back({i, 0});
        while (!stack.empty()) {
            auto& [node, next] = stack.back();
            if (next < behind[node].size()) {
                // Advance next before the push below, which may reallocate the stack and
                // invalidate both references.
                std::size_t b = behind[node][next++];
                if (!visited[b]) {
                    visited[b] = 1;
                    stack.push_back({b, 0});
                }
            } else {
                order.push_back(kids[node]);
                stack.pop_back();
            }
        }
    }
    scene.setChildOrder(std::move(order));
}

}  // namespace dvk::iso
