#pragma once

#include <string>

/// One row of a table from which a round's items are drawn: between `min` and `max` of them, all included,
/// in the look of `picture`.
struct GenerateDetail {
    int min = 0;
    int max = 0;
    /// What one of them is worth, where that counts.
    int count = 0;
    /// A sprite frame's name.
    std::string picture;
};
