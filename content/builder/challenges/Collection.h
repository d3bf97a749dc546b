#pragma once

#include "content/builder/core/Languages.h"
#include "content/builder/pictures/source/Element.h"
#include "content/builder/pictures/source/Geometry.h"

namespace content {

/// One of the things that a collection hides.
struct ChallengeItem {
    const Element* source = nullptr;
    /// An object of the object set: "teddy-bear".
    std::string object;
    /// Unique among all collections: "toys/teddy-bear".
    std::string id;
    /// A motion of the picture library, which it shows while it waits to be found.
    std::string motion;
    /// A recipe in the collection's folder "sounds/", played when it is tapped.
    std::string sound;
};

/// A timed game on one of the pictures.
struct Challenge {
    const Element* source = nullptr;
    int id = 0;
    /// The stem of the picture's file.
    std::string picture;
    /// The middle of the window of the picture that the game keeps to.
    Point around;
    /// Finds that win it, and the seconds they must take at most.
    int count = 0;
    int seconds = 0;
    /// The collection's items that it hides.
    std::vector<const ChallengeItem*> items;
};

/// A collection of challenges (docs/challenges.md): challenges/<name>.xml, with its drawings and sounds in
/// challenges/<name>/.
struct Collection {
    /// Throws a BuildError for a source that cannot be followed.
    explicit Collection(const Path& file);
    Collection(const Collection&) = delete;

    const Element source;
    const std::string name;
    const Path folder;
    const int id;
    /// Raised with every change of the pack, whose address it is part of.
    const int build;
    /// The pack is among the assets, and not only on the server.
    const bool isBuiltIn;
    const Translations names;
    /// A format with the finds that win a challenge and its seconds: "Find %1$d things in %2$d seconds".
    const Translations descriptions;
    std::vector<ChallengeItem> items;
    std::vector<Challenge> challenges;
};

}  // namespace content
