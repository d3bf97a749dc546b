#pragma once

#include <array>

namespace zumbra {

/// A length that the Java part gave in pixels, in design points. Engine thread only.
float toDesignPoints(int pixels);

/// The design points that a display cutout takes at the bottom, left, right and top. The Java part is asked
/// once in the life of the engine. Engine thread only.
std::array<float, 4> getDisplayCutout();

/// Does nothing on this platform.
void setDarkMode(bool dark);

}  // namespace zumbra
