#pragma once
// A bound on the nesting of every XML document the program reads: the parser
// takes any depth, but what walks the tree afterwards (and its memory) need
// not. Checked right after parsing, without recursion.

namespace dvk {

// Elements nested deeper than this are refused, far above any real file.
inline constexpr int kMaxXmlDepth = 128;

// True when no node under `root` lies more than `limit` levels below it.
// `Node` is a pugixml node (or document).
template <class Node>
bool xmlDepthWithin(const Node& root, int limit = kMaxXmlDepth) {
    auto node = root.first_child();
    int depth = 1;
    while (node) {
        if (depth > limit) return false;
        if (auto child = node.first_child()) {
            node = child;
            ++depth;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
            if (node == root) return true;
        }
        if (node) node = node.next_sibling();
    }
    return true;
}

}  // namespace dvk
