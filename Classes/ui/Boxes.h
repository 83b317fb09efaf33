// Hit boxes. All are built from a node's unscaled size, so a shrunken thing stays easy to hit.
#pragma once

#include "Classes/Prelude.h"

inline Rect ownBox(const Node& node) {
    return Rect::around(node.position(), node.size());
}

/// Twice the node's size, around its centre.
inline Rect doubledBox(const Node& node) {
    return Rect::around(node.position(), {2 * node.size().width, 2 * node.size().height});
}

/// A box of a given size, starting `inset` from the node's lower-left corner.
inline Rect fixedBox(const Node& node, Size size, Point inset = {}) {
    const Rect own = ownBox(node);
    return {own.x + inset.x, own.y + inset.y, size.width, size.height};
}
