#pragma once

#include <string>
#include <string_view>

#include "content/builder/core/Languages.h"

namespace content {

/// Japanese and Chinese leave no spaces between their words, and a line may break between almost any two of
/// their characters. So their texts mark where their phrases meet, as in "アイテムを|集めよう！", and a line
/// breaks only there or at a space. A text without a mark is one phrase.
inline constexpr char kPhraseMark = '|';

/// Japanese, Chinese and Chinese as written in Taiwan.
bool marksPhrases(std::string_view language);

/// The text as the game shows it, with its line breaks settled:
/// - in the languages that mark phrases the marks are dropped, and a word joiner (U+2060) goes between every
///   two characters of a phrase that no space parts, which keeps them on one line; a mark beside a quote mark
///   becomes a zero-width space, since a line would break beside that nowhere else;
/// - Korean, which parts its words with spaces but may break between any two of its syllables, is joined so
///   inside each word;
/// - in every language a number stays with the word or per cent sign after it, its unit, and a guillemet with
///   the word that it opens or closes: that space becomes a no-break one.
/// Tags stay as they are, a %-form or a character reference counts as one character, and no joiner goes
/// before a combining mark. Throws for an empty phrase, and for a text that should mark its phrases and is
/// longer than a word without a mark, since a line would then break in it nowhere, or anywhere once it is
/// too long.
std::string shownText(std::string_view text, std::string_view language);

/// The same on each language's text; the error names the language.
Translations shownTexts(Translations translations);

/// A name, which reads no marks: in the languages that mark phrases it is one phrase, spaces and all, and in
/// the others it is as `shownText` makes it.
std::string shownName(std::string_view name, std::string_view language);

}  // namespace content
