#pragma once

#include <array>
#include <map>
#include <string>

namespace content {

/// The codes of the languages that the game offers.
inline constexpr std::array kLanguages{"en", "fr", "de", "es", "pt",  "ru", "it",    "nl", "pl",
                                       "fi", "sv", "da", "el", "nb",  "zh", "zh_TW", "ko", "ja",
                                       "th", "id", "vi", "hi", "fil", "ms", "tr"};

/// One text, by the code of each language.
using Translations = std::map<std::string, std::string>;

}  // namespace content
