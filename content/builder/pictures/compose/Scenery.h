#pragma once

#include "content/builder/pictures/compose/Picture.h"

namespace content {

/// What a piece of ground is used for. Each use outranks those before it.
enum class Use : uint8_t { Free, KeptClear, StoodOn };
using Footprints = Grid<Use, 4>;

/// Follows the source's steps in order: lays the ground and puts the scenery on it. Nothing that looks like
/// one of the picture's kinds is put anywhere.
Footprints arrangeScenery(Picture& picture);

/// The items of the scenery that show one of the things that an attribute names. Throws when there is none.
std::vector<Item> sceneryNamed(const Picture& picture, const Element& element, const std::string& key);

/// A random spot on the ground around an item.
Point spotNear(const Item& item, Random& random);

}  // namespace content
