/*
 * Turns a line of notes into chords with a start and a length in steps, and leaves tempo to the
 * caller.
 */
#include "content/builder/sounds/Notation.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace content {
namespace {

double parsePitch(const std::string& name) {
    // The index of a letter is its semitone above C, with blanks where the sharps lie.
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr int kA4 = 4 * 12 + 9;
    constexpr double kA4Hertz = 440;

    const bool isSharp = name.size() == 3 && name[1] == '#';
    if ((name.size() != 2 && !isSharp) || name[0] < 'A' || name[0] > 'G' || name.back() < '1' ||
        name.back() > '8') {
        throw std::runtime_error('"' + name + "\" is not a note");
    }
    // C5 is 60, three semitones above A4 at 57, which gives 523.25 hertz.
    const int semitone = (name.back() - '0') * 12 + static_cast<int>(kSemitones.find(name[0])) + isSharp;
    return kA4Hertz * std::exp2((semitone - kA4) / 12.0);
}

std::vector<double> parsePitches(const std::string& word) {
    std::vector<double> hertz;
    std::istringstream names(word);
    for (std::string name; std::getline(names, name, '+');) hertz.push_back(parsePitch(name));
    return hertz;
}

}  // namespace

std::vector<Chord> parseNotation(const std::string& text) {
    std::vector<Chord> chords;
    int step = 0;
    int bars = 0;
    int stepsPerBar = 0;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|") {
            // The first bar line sets the length. With 4 steps to a bar, the second must stand at
            // step 8.
            if (++bars == 1) stepsPerBar = step;
            if (step != bars * stepsPerBar) {
                throw std::runtime_error("bar " + std::to_string(bars) + " is not as long as the first");
            }
            continue;
        }
        const bool followsChord =
            !chords.empty() && chords.back().firstStep + chords.back().stepCount == step;
        // "C5 -" is one chord of two steps. After a rest or at the start there is nothing to hold,
        // so "-" is parsed as a note and throws.
        if (word == "-" && followsChord) {
            ++chords.back().stepCount;
        } else if (word != ".") {
            chords.push_back({step, 1, parsePitches(word)});
        }
        ++step;
    }
    return chords;
}

}  // namespace content
