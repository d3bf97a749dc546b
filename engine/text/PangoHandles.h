#pragma once

// For the sources of this folder only: it brings in Pango's headers.

#include <pango/pangocairo.h>

#include "engine/core/Owned.h"

namespace engine {

template <class T>
using OwnedObject = Owned<T, g_object_unref>;

inline float fromPangoUnits(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

}  // namespace engine
