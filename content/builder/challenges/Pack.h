#pragma once

#include "content/builder/Sources.h"
#include "content/builder/challenges/Collection.h"
#include "content/builder/core/Job.h"
#include "content/builder/pictures/compose/Item.h"

namespace content {

/// What a collection's pack holds, and the looks of its items by their ids, with which they are placed.
struct Pack {
    /// Throws a BuildError for a drawing or a sound that cannot be made.
    Pack(const Sources& sources, const Collection& collection);
    Pack(const Pack&) = delete;

    /// "cover.png", "progress_bg.png", "treasures.bin", the items' atlas, texture and skeletons,
    /// "sfx_config" and "sfx/".
    Outputs files;
    std::map<std::string, Item> looks;

private:
    /// Where `looks` point.
    std::map<std::string, Look> _drawings;
};

}  // namespace content
