#pragma once

#include "content/builder/Sources.h"
#include "content/builder/core/Job.h"

namespace content {

/// challenges/catalogue.json and the collections that it lists (docs/challenges.md) become the online
/// resource package "challenge", among the assets and published on the server, a pack for each collection on
/// the server and, if it is built in, among the assets under "challenge/", and a thumbnail of each challenge.
Jobs challengeJobs(const Sources& sources);

}  // namespace content
