#include "content/builder/strings/Phrases.h"

#include <glib.h>

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "content/builder/strings/Placeholders.h"

namespace content {
namespace {

constexpr std::string_view kWordJoiner = "\u2060";
/// About the longest that a Japanese word grows, such as "アドベンチャー". A longer text has several phrases.
constexpr int kLongestWord = 8;

/// A piece of a text that is shown whole.
struct Piece {
    size_t length = 0;
    /// Not so a tag, which shows nothing, nor a combining mark, which stays with the character before it.
    bool takesRoom = true;
};

bool startsWith(std::string_view text, const std::regex& pattern, std::cmatch& match) {
    return std::regex_search(text.data(), text.data() + text.size(), match, pattern,
                             std::regex_constants::match_continuous);
}

Piece firstPiece(std::string_view text) {
    // Also the tags of the styles that the game names, such as <R>.
    static const std::regex kTag("</?[A-Za-z][^<>]*>");
    static const std::regex kCharacterReference("&(?:lt|gt|amp|quot|apos|#[0-9]+|#x[0-9a-fA-F]+);");
    std::cmatch match;
    if (startsWith(text, kTag, match))
        return {.length = static_cast<size_t>(match.length()), .takesRoom = false};
    if (startsWith(text, formatFormPattern(), match) || startsWith(text, kCharacterReference, match))
        return {.length = static_cast<size_t>(match.length())};
    const size_t length =
        std::min<size_t>(g_utf8_skip[static_cast<unsigned char>(text.front())], text.size());
    const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(length));
    return {.length = length, .takesRoom = !g_unichar_iszerowidth(character)};
}

struct Phrases {
    std::string joined;
    int count = 1;
    /// In characters that take room.
    int longest = 0;
};

Phrases readPhrases(std::string_view text) {
    Phrases phrases;
    int length = 0;
    const auto endPhrase = [&] {
        if (length == 0) throw std::runtime_error("an empty phrase");
        phrases.longest = std::max(phrases.longest, length);
    };
    while (!text.empty()) {
        if (text.front() == kPhraseMark) {
            endPhrase();
            ++phrases.count;
            length = 0;
            text.remove_prefix(1);
            continue;
        }
        const Piece piece = firstPiece(text);
        if (piece.takesRoom) {
            if (length > 0) phrases.joined += kWordJoiner;
            ++length;
        }
        phrases.joined += text.substr(0, piece.length);
        text.remove_prefix(piece.length);
    }
    if (phrases.count > 1 || length > 0) endPhrase();
    return phrases;
}

}  // namespace

std::string joinPhrases(std::string_view text) {
    return readPhrases(text).joined;
}

Translations withJoinedPhrases(Translations translations) {
    std::string& japanese = translations.at("ja");
    try {
        Phrases phrases = readPhrases(japanese);
        if (phrases.count == 1 && phrases.longest > kLongestWord) throw std::runtime_error("no phrase mark");
        japanese = std::move(phrases.joined);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("has ") + error.what() + " in ja");
    }
    return translations;
}

}  // namespace content
