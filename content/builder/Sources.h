#pragma once

#include "content/builder/core/Files.h"
#include "content/builder/objects/ObjectSet.h"

namespace content {

/// What the makers draw on. It outlives their jobs.
struct Sources {
    explicit Sources(const Path& contentFolder)
        : folder(weakly_canonical(contentFolder)), packages(folder / "node_modules"), objects(packages) {}

    /// The root of the content tree.
    const Path folder;
    /// Where npm has put the packages.
    const Path packages;
    const ObjectSet objects;
};

}  // namespace content
