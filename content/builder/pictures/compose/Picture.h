#pragma once

#include <array>

#include "content/builder/pictures/compose/Ground.h"
#include "content/builder/pictures/compose/Item.h"

namespace content {

/// The places of the classic round and of the two extra rounds.
inline constexpr std::array<size_t, 3> kPlacesOfRound{175, 80, 30};

/// A kind of hidden object.
struct Kind {
    bool isAnimated() const { return !loop.isStill(); }

    /// Its <find>.
    const Element* source = nullptr;
    Variant variant;
    const Look* look = nullptr;
    Translations names;
    /// What its skeleton does while it is hidden.
    Motion loop;
    std::set<size_t> rounds;
};

/// Where one object is hidden. The item's `at` is its middle.
struct Place : Item {
    const Kind* kind = nullptr;
    size_t round = 0;
    int id = 0;
};

/// What a picture's source comes to: all that is in it, and where. The same source gives the same picture.
struct Picture {
    /// Throws a BuildError for a source that cannot be followed. The game's rules are checked apart
    /// (Rules.h).
    Picture(const Sources& sources, const Path& file);
    Picture(const Picture&) = delete;

    /// The scenery and the places of one round, or of none, in the order of drawing.
    std::vector<const Item*> itemsOf(std::optional<size_t> round) const;

    const Element source;
    const int id;
    const Random random;
    const Translations names;
    Library library;
    Looks looks;

    std::vector<Kind> kinds;
    Ground ground;
    std::vector<Item> scenery;
    std::vector<Place> places;
};

}  // namespace content
