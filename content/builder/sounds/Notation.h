#pragma once

#include <string>
#include <vector>

namespace content {

/// Pitches that start together.
struct Chord {
    int firstStep = 0;
    int stepCount = 1;
    std::vector<double> hertz;
};

/// Reads words that take one step each: a note ("C5", "F#4"), notes joined by "+", a rest ".", or "-", which
/// holds what came before it. A bar line "|" takes no time, but all bars must be equally long. Throws for
/// anything else.
std::vector<Chord> parseNotation(const std::string& text);

}  // namespace content
