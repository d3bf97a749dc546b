#include "Classes/ui/Rounds.h"

#include "framework/text/Language.h"
#include "framework/text/Split.h"
#include "framework/text/Strings.h"

std::string getRoundName(int round) {
    switch (round) {
        case 0: return qelvar::L_STR("Classic");
        case 1: return qelvar::L_STR("Adventure");
        case 2: return qelvar::L_STR("Mastermind");
        default: return {};
    }
}

std::string roundNameInSentence(const std::string& name) {
    return qelvar::getLanguageCode() == "de" ? name : qelvar::lowerCased(name);
}
