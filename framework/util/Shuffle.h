#pragma once

#include <algorithm>
#include <iterator>

#include "engine/core/Random.h"

namespace qelvar {

/// Every order is equally likely. It draws on a stream of its own, and so is safe on any thread.
template <std::random_access_iterator Iterator>
void shuffle(Iterator first, Iterator last) {
    std::shuffle(first, last, engine::Chance::shared().newStream());
}

}  // namespace qelvar
