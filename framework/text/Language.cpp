/*
 * Decides which language the app shows and announces a change. The wanted language comes from the
 * stored choice or else from the device, is looked up on first use and then kept in one shared
 * state. `getLang` gives it out only while it is in the supported list, and English otherwise; the
 * code and direction functions without a parameter build on that answer. Codes, names and
 * typefaces come from a single table.
 */
#include "framework/text/Language.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/Engine.h"
#include "engine/core/Singleton.h"
#include "engine/io/Preferences.h"
#include "engine/text/Fonts.h"
#include "framework/online/UserInfoTracker.h"
#include "framework/text/Split.h"
#include "framework/text/Strings.h"
#include "framework/util/ListenerList.h"

namespace qelvar {

using namespace engine;
using enum Language;

namespace {

enum Typeface { kNunito, kSystem };

struct LanguageFacts {
    Language language;
    std::string_view code;
    std::string_view name;
    Typeface typeface;
    /// What a device's language tag starts with: the present code, and one that older devices still use.
    std::array<std::string_view, 2> deviceCodes;
};

// An empty code, as for Hungarian, makes `getLanguageCode` answer "en", though a device can still
// ask for the language. TraditionalChinese has no device codes because `deviceLanguage` recognises
// it before it searches the table.
constexpr LanguageFacts kLanguages[] = {
    {English, "en", "English", kNunito, {"en"}},
    {Chinese, "zh", "简体中文", kSystem, {"zh"}},
    {French, "fr", "Français", kNunito, {"fr"}},
    {Italian, "it", "Italiano", kNunito, {"it"}},
    {German, "de", "Deutsch", kNunito, {"de"}},
    {Spanish, "es", "Español", kNunito, {"es"}},
    {Dutch, "nl", "Nederlands", kNunito, {"nl"}},
    {Russian, "ru", "Pусский", kNunito, {"ru"}},
    {Korean, "ko", "한국어", kSystem, {"ko"}},
    {Japanese, "ja", "日本語", kSystem, {"ja"}},
    {Hungarian, "", "", kNunito, {"hu"}},
    {Portuguese, "pt", "Português", kNunito, {"pt"}},
    {Arabic, "ar", "العربية", kSystem, {"ar"}},
    {Norwegian, "nb", "Norsk", kNunito, {"nb"}},
    {Polish, "pl", "Polski", kNunito, {"pl"}},
    {Turkish, "tr", "Türkçe", kNunito, {"tr"}},
    {Ukrainian, "uk", "Українська", kNunito, {"uk"}},
    {Romanian, "ro", "Română", kNunito, {"ro"}},
    {Bulgarian, "", "", kNunito, {"bg"}},
    {Belarusian, "", "", kNunito, {"be"}},
    {TraditionalChinese, "zh_TW", "繁體中文", kSystem, {}},
    {Hindi, "hi", "हिन्दी", kSystem, {"hi"}},
    {Vietnamese, "vi", "Tiếng Việt", kSystem, {"vi"}},
    {Thai, "th", "ภาษาไทย", kSystem, {"th"}},
    {Malay, "ms", "Bahasa melayu", kNunito, {"ms"}},
    {Hebrew, "he", "עברית", kSystem, {"he", "iw"}},
    {Indonesian, "id", "Bahasa Indonesia", kSystem, {"id", "in"}},
    {Finnish, "fi", "Suomi", kNunito, {"fi"}},
    {Danish, "da", "Dansk", kNunito, {"da"}},
    {Greek, "el", "Ελληνικά", kSystem, {"el"}},
    {Swedish, "sv", "Svenska", kNunito, {"sv"}},
    {Romansh, "rm", "Rumantsch", kSystem, {"rm"}},
    {Filipino, "fil", "Filipino", kNunito, {"fil", "tl"}},
    {Bengali, "bn", "বাংলা", kSystem, {"bn"}},
    {Kazakh, "kk", "Қазақ тілі", kNunito, {"kk"}},
    {Czech, "cs", "Čeština", kNunito, {"cs"}},
    {Persian, "fa", "فارسی", kSystem, {"fa"}},
};

struct LanguageState {
    std::vector<Language> supported{English, Russian, Japanese,           German,  Romansh,
                                    French,  Korean,  Portuguese,         Spanish, Italian,
                                    Dutch,   Polish,  TraditionalChinese, Chinese};
    /// The player's or the device's, which may not be a supported one. Looked up on first use.
    std::optional<Language> wanted;
    ListenerList<LanguageChangeListener> listeners;
};

LanguageState& state() {
    return singleton<LanguageState>();
}

/// A number that names no language has no code and no name.
LanguageFacts factsOf(Language language) {
    // The language may come from a stored number that was cast without a check, so a search
    // without a match is a normal case. It gets the system typeface.
    const auto* facts = std::ranges::find(kLanguages, language, &LanguageFacts::language);
    return facts != std::end(kLanguages) ? *facts : LanguageFacts{.language = language, .typeface = kSystem};
}

Language deviceLanguage() {
    const std::string tag = Engine::shared().host().languageTag();
    // Keeps the part before the first separator: "pt-BR" gives "pt", and a tag without one is used
    // whole.
    const std::string code = lowerCased(tag.substr(0, tag.find_first_of("-_")));
    // Unused places in `deviceCodes` are empty texts, so an empty code must not reach the search,
    // where it would match.
    if (code.empty()) return English;
    // The script or region is looked for in the full tag, since `code` has lost it. "zh-Hant-HK"
    // ends here, while "zh-CN" goes on to the table and gives Chinese.
    if (code == "zh" && (tag.find("TW") != tag.npos || tag.find("Hant") != tag.npos))
        return TraditionalChinese;
    for (const LanguageFacts& facts : kLanguages) {
        // Either spelling will do: "he" and the older "iw" both give Hebrew.
        if (std::ranges::count(facts.deviceCodes, code) > 0) return facts.language;
    }
    return English;
}

Language storedOrDeviceLanguage() {
    constexpr int kNoChoice = -1;
    const int stored = Preferences::shared().intFor(kLanguageSettingKey, kNoChoice);
    // The choice is stored as the enumerator's number, so the existing values of `Language` must
    // not be renumbered, or players would find another language after an update.
    return stored == kNoChoice ? deviceLanguage() : static_cast<Language>(stored);
}

void want(Language language) {
    // Must come before the next line. `getLanguageCode` goes through `getLang`, which calls `want`
    // again while nothing is set, and that would never end. The fonts thus get the code of the
    // language shown, which can differ from the one wanted.
    state().wanted = language;
    Fonts::shared().setLanguage(getLanguageCode());
}

}  // namespace

void setSupportedLangs(std::vector<Language> languages) {
    state().supported = std::move(languages);
    // A new list can change what `getLang` answers, so the fonts are told again. Before the first
    // lookup there is nothing to do, as `getLang` will call `want` itself.
    if (state().wanted) want(*state().wanted);
}

const std::vector<Language>& getSupportedLangs() {
    // Refers to the list in use, so a later `setSupportedLangs` changes what the caller sees and
    // invalidates its iterators.
    return state().supported;
}

Language getLang() {
    if (!state().wanted) want(storedOrDeviceLanguage());
    const Language wanted = *state().wanted;
    // The wish is kept even when it is not supported. A Thai device gets English with the default
    // list, and Thai as soon as a list with it is set.
    return std::ranges::count(state().supported, wanted) > 0 ? wanted : English;
}

void setLang(Language language) {
    if (language == getLang()) return;
    want(language);
    Preferences::shared().setInt(kLanguageSettingKey, static_cast<int>(language));
    loadStrings();
    // Listeners run after the strings have been reloaded, so they can refresh their texts right
    // away.
    state().listeners.notify(&LanguageChangeListener::onLanguageChanged);
    UserInfoTracker::onUserInfoChanged();
}

std::string getLangName(Language language) {
    return std::string(factsOf(language).name);
}

std::string getLanguageCode(Language language) {
    const std::string_view code = factsOf(language).code;
    return std::string(code.empty() ? "en" : code);
}

bool isSupportedByNunito(Language language) {
    return factsOf(language).typeface == kNunito;
}

std::string getLanguageCode() {
    return getLanguageCode(getLang());
}

std::string getTALanguageCode() {
    switch (getLang()) {
        // Only the two Chinese variants differ from the usual codes: "zh-Hans" in place of "zh"
        // and "zh-Hant" in place of "zh_TW". French stays "fr".
        case Chinese: return "zh-Hans";
        case TraditionalChinese: return "zh-Hant";
        default: return getLanguageCode();
    }
}

std::string getFeedbackLang() {
    // Both Chinese variants share "zh" here; the other languages keep their own code.
    return getLanguageCode(getLang() == TraditionalChinese ? Chinese : getLang());
}

bool isRightToLeft() {
    const Language language = getLang();
    // The table holds no writing direction, so another right-to-left language has to be added here
    // as well. None of these three is in the default list, so the answer is false until
    // `setSupportedLangs` brings one in.
    return language == Arabic || language == Hebrew || language == Persian;
}

void registerLanguageChangeListener(LanguageChangeListener* listener) {
    state().listeners.add(listener);
}

void removeLanguageChangeListener(LanguageChangeListener* listener) {
    state().listeners.remove(listener);
}

}  // namespace qelvar
