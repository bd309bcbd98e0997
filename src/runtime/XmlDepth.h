#pragma once
// A bound on the nesting of every XML document the program reads: the parser
// takes any depth, but what walks the tree afterwards (and its memory) need
// not. Checked right after parsing, without recursion.

#include <pugixml.hpp>

namespace dvk {

// Elements nested deeper than this are refused, far above any real file.
inline constexpr int kMaxXmlDepth = 128;

// True when no node under `root` lies more than `limit` levels below it.
// `Node` is a pugixml node (or document). The library's own walk keeps the
// depth, which costs a fraction of stepping node by node from here.
template <class Node>
bool xmlDepthWithin(const Node& root, int limit = kMaxXmlDepth) {
    struct Walker : pugi::xml_tree_walker {
        int limit = 0;
        bool within = true;
        bool for_each(pugi::xml_node&) override {
            // depth() counts the walked node's children from 0.
            if (depth() + 1 > limit) within = false;
            return within;
        }
    } walker;
    walker.limit = limit;
    pugi::xml_node(root).traverse(walker);
    return walker.within;
}

}  // namespace dvk
