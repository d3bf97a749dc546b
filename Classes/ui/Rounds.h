#pragma once

#include <string>

/// "Classic", "Adventure" or "Mastermind" for round 0, 1 or 2, in the player's language; otherwise empty.
std::string getRoundName(int round);

/// A round's name as it is written inside a sentence: in lower case, except in German, whose nouns keep their
/// capital, and in Russian and Greek, which write a name in quotes with its capital.
std::string roundNameInSentence(const std::string& name);
