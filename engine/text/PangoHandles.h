#pragma once

// For the sources of this folder only: it brings in Pango's headers.

#include <pango/pangocairo.h>

#include <memory>

namespace engine {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library, and gives it back through `release`.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

template <class T>
using OwnedObject = Owned<T, g_object_unref>;

inline float fromPangoUnits(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

}  // namespace engine
