#pragma once

#include "content/builder/graphics/Packer.h"
#include "content/builder/pictures/compose/Picture.h"

namespace content {

/// The looks of a picture on two pages, whose frames are named like them. With the ground, these are all its
/// textures.
struct Textures {
    /// Throws when they do not fit.
    explicit Textures(const Picture& picture);

    /// The sprites, and every kind.
    Page sheet;
    /// What skeletons show.
    Page atlas;
};

}  // namespace content
