#pragma once

#include "content/builder/pictures/compose/Picture.h"

namespace content {

/// Throws a BuildError, which says what to change, for the first of the rules in docs/pictures.md that the
/// picture breaks.
void checkRules(const Picture& picture);

/// The most draw calls that the picture takes on one phone screen, at the smallest zoom.
int drawCallsOf(const Picture& picture);

}  // namespace content
