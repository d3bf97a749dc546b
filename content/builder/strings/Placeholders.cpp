/*
 * Reduces a text to the set of things that its translation must share with it, so that two texts
 * can be compared with ==.
 */
#include "content/builder/strings/Placeholders.h"

namespace content {

const std::regex& formatFormPattern() {
    // Group 1 is the argument's number with its "$", and group 2 the rest after the "%".
    static const std::regex kForm(R"(%%|%(\d+\$)?([-0]*\d*(?:[sd]|(?:\.\d*)?f)))");
    return kForm;
}

std::multiset<std::string> placeholdersOf(const std::string& text) {
    static const std::regex kTag("</?[a-z][^<>]*>");

    std::multiset<std::string> placeholders;
    // The text with every form numbered, so that tags that hold a form compare by its argument too.
    std::string numbered;
    auto rest = text.begin();
    int nextArgument = 1;
    for (std::smatch form; std::regex_search(rest, text.end(), form, formatFormPattern());
         rest = form[0].second) {
        numbered += form.prefix();
        // It takes no argument, so it neither counts nor uses up a number.
        if (form[0] == "%%") continue;
        // "%s %d" gives "%1$s" and "%2$d"; a form with its own number leaves the count alone.
        const std::string argument = form[1].matched ? form[1].str() : std::to_string(nextArgument++) + '$';
        numbered += *placeholders.insert('%' + argument + form[2].str());
    }
    numbered.append(rest, text.end());

    placeholders.insert(std::sregex_token_iterator(numbered.begin(), numbered.end(), kTag), {});
    return placeholders;
}

}  // namespace content
