#include "Classes/ui/Rounds.h"

#include "framework/text/Language.h"
#include "framework/text/Split.h"
#include "framework/text/Strings.h"

namespace {

/// Lowers the capital letters of ASCII and of Latin-1 (À to Þ, such as the Swedish Ä), which are those that
/// the rounds' names in Latin script begin with. Other letters stay as they are.
std::string lowerCasedLatin(std::string text) {
    text = qelvar::lowerCased(std::move(text));
    constexpr unsigned char kLead = 0xc3, kFirstCapital = 0x80, kLastCapital = 0x9e, kTimesSign = 0x97;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) != kLead) continue;
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (next >= kFirstCapital && next <= kLastCapital && next != kTimesSign)
            text[i + 1] = char(next + 0x20);
    }
    return text;
}

}  // namespace

std::string getRoundName(int round) {
    switch (round) {
        case 0: return qelvar::L_STR("Classic");
        case 1: return qelvar::L_STR("Adventure");
        case 2: return qelvar::L_STR("Mastermind");
        default: return {};
    }
}

std::string roundNameInSentence(const std::string& name) {
    // German nouns keep their capital, and so does a name in Russian or Greek quotes.
    const std::string language = qelvar::getLanguageCode();
    const bool keepsCapital = language == "de" || language == "ru" || language == "el";
    return keepsCapital ? name : lowerCasedLatin(name);
}
