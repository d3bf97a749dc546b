#pragma once

#include <string>
#include <string_view>

#include "content/builder/core/Languages.h"

namespace content {

/// Japanese leaves no spaces between its words, and a line may break between almost any two of its
/// characters. So its texts mark where their phrases meet, as in "アイテムを|集めよう！", and a line breaks
/// only there. A text without a mark is one phrase.
inline constexpr char kPhraseMark = '|';

/// The text as the game shows it: without the marks, and with a word joiner between every two characters of a
/// phrase, which keeps the phrase on one line. Tags stay as they are, a %-form or a character reference
/// counts as one character, and no joiner goes before a combining mark. Throws for an empty phrase.
std::string joinPhrases(std::string_view text);

/// The same on the Japanese text. Throws when it is longer than a word and has no mark, since a line would
/// then break in it nowhere, or anywhere once it is too long.
Translations withJoinedPhrases(Translations translations);

}  // namespace content
