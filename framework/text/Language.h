#pragma once

// Which languages the app offers, and which one it speaks: the player's choice, or else the device's. One
// that is not offered counts as English. Engine thread only.

#include <string>
#include <vector>

namespace qelvar {

/// The numbers are stored in the settings.
enum class Language {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Dutch = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Hungarian = 10,
    Portuguese = 11,
    Arabic = 12,
    Norwegian = 13,
    Polish = 14,
    Turkish = 15,
    Ukrainian = 16,
    Romanian = 17,
    Bulgarian = 18,
    Belarusian = 19,
    TraditionalChinese = 20,
    Hindi = 21,
    Vietnamese = 22,
    Thai = 23,
    Malay = 24,
    Hebrew = 25,
    Indonesian = 26,
    Finnish = 27,
    Danish = 28,
    Greek = 29,
    Swedish = 30,
    Romansh = 31,
    Filipino = 32,
    Bengali = 33,
    Kazakh = 34,
    Czech = 35,
    Persian = 36,
};

/// Where the player's choice is kept in the settings.
inline constexpr char kLanguageSettingKey[] = "lang";

/// In the order in which the player sees them.
void setSupportedLangs(std::vector<Language> languages);
const std::vector<Language>& getSupportedLangs();

Language getLang();
/// Stores the choice, reloads the string tables and tells the listeners, unless it is the current language.
void setLang(Language language);

/// The language's name for itself; empty for one that has none here.
std::string getLangName(Language language);
/// Such as "de" or "zh_TW"; "en" for a language that has no code here.
std::string getLanguageCode(Language language);
/// Whether the app's font files cover its script.
bool isSupportedByNunito(Language language);

// ---- Of the current language

std::string getLanguageCode();
/// As the Thinking analytics service wants it.
std::string getTALanguageCode();
/// As the feedback service wants it.
std::string getFeedbackLang();
bool isRightToLeft();

// ---- Listeners

class LanguageChangeListener {
public:
    /// The string tables are already the new language's.
    virtual void onLanguageChanged() = 0;

protected:
    ~LanguageChangeListener() = default;
};

/// Not owned. One that is registered twice hears twice, and has to be removed twice.
void registerLanguageChangeListener(LanguageChangeListener* listener);
void removeLanguageChangeListener(LanguageChangeListener* listener);

}  // namespace qelvar
