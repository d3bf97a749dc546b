#include "content/builder/strings/Phrases.h"

#include <glib.h>

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <utility>

#include "content/builder/strings/Placeholders.h"

namespace content {
namespace {

constexpr std::string_view kWordJoiner = "\u2060";
constexpr std::string_view kNoBreakSpace = "\u00a0";
constexpr std::string_view kZeroWidthSpace = "\u200b";
/// About the longest that a Japanese or Chinese word grows, such as "アドベンチャー". A longer text has
/// several phrases.
constexpr int kLongestWord = 8;

/// A piece of a text that is shown whole.
struct Piece {
    std::string_view text;
    /// Not so a tag, which shows nothing, nor a combining mark, which stays with the character before it.
    bool takesRoom = true;
    bool isNumber = false;
};

bool startsWith(std::string_view text, const std::regex& pattern, std::cmatch& match) {
    return std::regex_search(text.data(), text.data() + text.size(), match, pattern,
                             std::regex_constants::match_continuous);
}

gunichar firstCharacter(std::string_view text, size_t length) {
    return g_utf8_get_char_validated(text.data(), static_cast<gssize>(length));
}

Piece firstPiece(std::string_view text) {
    // Also the tags of the styles that the game names, such as <R>.
    static const std::regex kTag("</?[A-Za-z][^<>]*>");
    static const std::regex kCharacterReference("&(?:lt|gt|amp|quot|apos|#[0-9]+|#x[0-9a-fA-F]+);");
    std::cmatch match;
    const auto matched = [&] { return text.substr(0, static_cast<size_t>(match.length())); };
    if (startsWith(text, kTag, match)) return {.text = matched(), .takesRoom = false};
    if (startsWith(text, formatFormPattern(), match)) {
        // "%s" is a word and "%%" a sign; the others are numbers.
        return {.text = matched(), .isNumber = !matched().ends_with('s') && matched() != "%%"};
    }
    if (startsWith(text, kCharacterReference, match)) return {.text = matched()};
    const size_t length =
        std::min<size_t>(g_utf8_skip[static_cast<unsigned char>(text.front())], text.size());
    const gunichar character = firstCharacter(text, length);
    return {.text = text.substr(0, length),
            .takesRoom = !g_unichar_iszerowidth(character),
            .isNumber = g_unichar_isdigit(character) == TRUE};
}

/// The first piece that takes room, after any tags; an empty one when there is none.
Piece firstShownPiece(std::string_view text) {
    while (!text.empty()) {
        const Piece piece = firstPiece(text);
        if (piece.takesRoom) return piece;
        text.remove_prefix(piece.text.size());
    }
    return {.text = {}};
}

/// The first character that takes room, after any tags; 0 when there is none.
gunichar firstShown(std::string_view text) {
    const Piece piece = firstShownPiece(text);
    return piece.text.empty() ? 0 : firstCharacter(piece.text, piece.text.size());
}

/// A word, or the per cent sign.
bool startsUnit(std::string_view text) {
    const Piece piece = firstShownPiece(text);
    if (piece.text == "%%" || piece.text == "%") return true;
    return !piece.text.empty() && !piece.isNumber && g_unichar_isalpha(firstShown(text));
}

/// Such as “ and ”, beside which a line never breaks, whichever way they face.
bool isQuoteMark(gunichar character) {
    return character != 0 && g_unichar_break_type(character) == G_UNICODE_BREAK_QUOTATION;
}

/// French sets a space inside « and », where a line would break away from the word.
bool isOpeningGuillemet(gunichar character) {
    return character == U'\u00ab' || character == U'\u2039';
}

bool isClosingGuillemet(gunichar character) {
    return character == U'\u00bb' || character == U'\u203a';
}

struct Rules {
    bool readsMarks = false;
    /// Whether a word joiner goes between the characters of a word.
    bool joinsWords = false;
    /// Whether a space parts two words, or is joined like any character.
    bool spacesPart = true;
};

Rules rulesOf(std::string_view language) {
    if (marksPhrases(language)) return {.readsMarks = true, .joinsWords = true};
    return {.joinsWords = language == "ko"};
}

struct Shown {
    std::string text;
    int marks = 0;
    /// In characters that take room.
    int longestWord = 0;
};

Shown show(std::string_view text, const Rules& rules) {
    Shown shown;
    int phraseLength = 0;
    int wordLength = 0;
    bool afterNumber = false;
    gunichar lastShown = 0;
    const auto endWord = [&] {
        wordLength = 0;
        afterNumber = false;
    };
    while (!text.empty()) {
        if (rules.readsMarks && text.front() == kPhraseMark) {
            if (phraseLength == 0) throw std::runtime_error("an empty phrase");
            ++shown.marks;
            phraseLength = 0;
            endWord();
            text.remove_prefix(1);
            // A line breaks beside a quote mark only after a space, so a mark there is a space of no width.
            if (isQuoteMark(lastShown) || isQuoteMark(firstShown(text))) shown.text += kZeroWidthSpace;
            continue;
        }
        const Piece piece = firstPiece(text);
        text.remove_prefix(piece.text.size());
        if (!piece.takesRoom) {
            shown.text += piece.text;
            continue;
        }
        ++phraseLength;
        const gunichar before = std::exchange(lastShown, firstCharacter(piece.text, piece.text.size()));
        // A number keeps its unit, the word after it, and a guillemet the word that it opens or closes.
        const bool holdsUnit = piece.text == " " && afterNumber && startsUnit(text);
        const bool holdsQuote =
            piece.text == " " && (isOpeningGuillemet(before) || isClosingGuillemet(firstShown(text)));
        const bool joinsSpace = holdsUnit || holdsQuote;
        const bool parts = (piece.text == " " || piece.text == "\n") && !joinsSpace;
        if (parts && rules.spacesPart) {
            shown.text += piece.text;
            endWord();
            continue;
        }
        if (rules.joinsWords && wordLength > 0) shown.text += kWordJoiner;
        shown.text += joinsSpace ? kNoBreakSpace : piece.text;
        shown.longestWord = std::max(shown.longestWord, ++wordLength);
        afterNumber = piece.isNumber;
    }
    if (shown.marks > 0 && phraseLength == 0) throw std::runtime_error("an empty phrase");
    return shown;
}

}  // namespace

bool marksPhrases(std::string_view language) {
    return language == "ja" || language == "zh" || language == "zh_TW";
}

std::string shownText(std::string_view text, std::string_view language) {
    const Rules rules = rulesOf(language);
    Shown shown = show(text, rules);
    if (rules.readsMarks && shown.marks == 0 && shown.longestWord > kLongestWord)
        throw std::runtime_error("no phrase mark");
    return std::move(shown.text);
}

Translations shownTexts(Translations translations) {
    for (auto& [language, text] : translations) {
        try {
            text = shownText(text, language);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(std::string("has ") + error.what() + " in " + language);
        }
    }
    return translations;
}

std::string shownName(std::string_view name, std::string_view language) {
    if (!marksPhrases(language)) return shownText(name, language);
    return show(name, {.joinsWords = true, .spacesPart = false}).text;
}

}  // namespace content
