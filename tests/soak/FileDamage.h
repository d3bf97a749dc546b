#pragma once

// What a full disk, a killed write or a failing card leaves of a file.

#include <string>

#include "engine/core/Random.h"

namespace soak {

enum class Harm {
    Emptied,
    /// Somewhere before its end.
    CutShort,
    /// Of its own length, or of a little when it was empty.
    Noise,
};

inline constexpr Harm kHarms[] = {Harm::Emptied, Harm::CutShort, Harm::Noise};

const char* nameOf(Harm harm);

/// Throws when the file cannot be written.
void harmFile(const std::string& path, Harm harm, engine::Random& random);

}  // namespace soak
