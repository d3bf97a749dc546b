/*
 * Keeps the tables of texts and finds the current language's text or picture. Loading lays files
 * over each other, the framework's first, then the game's, then those of the extra folder, so that
 * a later text replaces an earlier one under the same key. Lookups go through the current language
 * first and fall back to English.
 */
#include "framework/text/Strings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/text/Split.h"
#include "framework/util/Json.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr char kFrameworkFolder[] = "zumbra/";
constexpr char kGameFolder[] = "";

struct Tables {
    StringTable english;
    /// Empty while the language is English.
    StringTable current;
    std::string extraFolder;
};

Tables& tables() {
    return singleton<Tables>();
}

/// The codes that content in a language may be filed under, the proper one first.
std::vector<std::string> contentCodes(Language language) {
    std::vector<std::string> codes{getLanguageCode(language)};
    if (language == Language::Japanese) codes.emplace_back("jp");
    return codes;
}

// The first file with any content is taken, and the later codes are then not tried, even if that
// content turns out not to be JSON.
std::string readTableFile(const std::string& folder, Language language) {
    for (const std::string& code : contentCodes(language)) {
        std::string text = Files::shared().readText(folder + "i18n/" + code + ".json").value_or("");
        if (!text.empty()) return text;
    }
    return {};
}

void addTableFile(const std::string& folder, Language language, StringTable& table) {
    const Json texts = parseJsonQuietly(readTableFile(folder, language));
    for (const auto& [key, value] : members(texts)) {
        std::string text = valueOf<std::string>(value).value_or("");
        // An empty text is skipped, so it neither hides the text of an earlier folder nor keeps
        // the lookup from reaching English.
        if (!text.empty()) table[key] = std::move(text);
    }
}

/// Lays the folder's files over both tables.
void addFolder(const std::string& folder) {
    addTableFile(folder, Language::English, tables().english);
    // For English the second table would only repeat the first, so it is left empty and lookups
    // fall through it.
    if (getLang() != Language::English) addTableFile(folder, getLang(), tables().current);
}

void addExtraFolder() {
    if (!tables().extraFolder.empty()) addFolder(tables().extraFolder + "/");
}

}  // namespace

std::string L_STR(const std::string& key) {
    for (const StringTable* table : {&tables().current, &tables().english}) {
        if (const auto entry = table->find(key); entry != table->end()) return entry->second;
    }
    return key;
}

void loadStrings() {
    // Both tables must be emptied first, or keys of the previous language would remain wherever
    // the new one lacks them.
    tables().english.clear();
    tables().current.clear();
    addFolder(kFrameworkFolder);
    addFolder(kGameFolder);
    addExtraFolder();
}

void reloadStrings() {
    loadStrings();
}

void loadZumbraStrings(Language language, StringTable& table) {
    // This fills only the caller's table, over what it already holds; the shared tables are not
    // touched.
    addTableFile(kFrameworkFolder, language, table);
}

void setExtraStringTableDir(const std::string& folder) {
    if (folder == tables().extraFolder) return;
    tables().extraFolder = folder;
    addExtraFolder();
}

std::string getLocalizedImage(const std::string& name) {
    constexpr std::string_view kEnglishEnding = "_en.png";
    if (!name.ends_with(kEnglishEnding)) return name;
    // In German, "title_en.png" becomes the stem "title" and then the candidate "title_de.png". If
    // the cache has no such frame, the English name is returned.
    const std::string stem = name.substr(0, name.size() - kEnglishEnding.size());
    for (const std::string& code : contentCodes(getLang())) {
        std::string candidate = stem + "_" + code + ".png";
        if (SpriteFrameCache::shared().find(candidate)) return candidate;
    }
    return name;
}

std::string getLocalizedString(const LocalizedText& texts) {
    std::vector<std::string> codes = contentCodes(getLang());
    // The content may use lower-case codes, so "zh_TW" is also looked up as "zh_tw". English comes
    // last, as the fallback.
    codes.insert(codes.end(), {lowerCased(getLanguageCode()), "en"});
    for (const std::string& code : codes) {
        if (const auto entry = texts.find(code); entry != texts.end()) return entry->second;
    }
    return {};
}

}  // namespace qelvar
