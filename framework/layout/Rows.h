#pragma once

// The arrangement of "Row" and "Column" elements, once their children exist. With a "size" the children get
// equal cells; otherwise they are packed, "marginBetween" apart, and the node takes their size. The n-th
// child is moved by the "offset" of the element's n-th entry.

#include "engine/scene/Node.h"
#include "framework/util/Json.h"

namespace qelvar {

/// From left to right.
void layoutRow(engine::Node* node, const Json& element);
/// From the top down.
void layoutColumn(engine::Node* node, const Json& element);

}  // namespace qelvar
