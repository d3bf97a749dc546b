#pragma once

#include <map>
#include <string>

#include "content/builder/core/Files.h"
#include "content/builder/sounds/Samples.h"

namespace content {

/// One pitch, played once.
struct Note {
    double hertz = 0;
    /// Until the release begins.
    double heldSeconds = 0;
    /// It starts this many semitones above its pitch, and glides there in `glideSeconds`.
    double bend = 0;
    double glideSeconds = 0;
};

/// A timbre: a few partials under one envelope. Times are in seconds.
struct Instrument {
    /// A sine wave, or a band of noise around it.
    struct Partial {
        /// Its frequency over the note's.
        double ratio = 1;
        double gain = 1;
        /// The time in which it falls by 60 dB; infinite for one that is sustained.
        double decay = 0;
        /// The width of the band in hertz; 0 for a pure tone.
        double noise = 0;
    };

    /// Starts and ends at zero.
    Samples play(const Note& note, std::mt19937& chance) const;

    std::vector<Partial> partials;
    double attack = 0;
    double release = 0;
};

/// By name.
using Instruments = std::map<std::string, Instrument>;

/// Throws a BuildError for a faulty file.
Instruments readInstruments(const Path& file);

}  // namespace content
