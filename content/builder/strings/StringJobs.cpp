/*
 * Turns the topics into one table for each language, in two sets: the game's and the framework's.
 * Each topic is read, checked and given its line breaks before its keys join a set, and the tables
 * are written once all topics are in. The first fault throws and so ends the job.
 */
#include "content/builder/strings/StringJobs.h"

#include <nlohmann/json.hpp>

#include "content/builder/core/BuildError.h"
#include "content/builder/core/Json.h"
#include "content/builder/core/Languages.h"
#include "content/builder/strings/Phrases.h"
#include "content/builder/strings/Placeholders.h"

namespace content {
namespace {

/// By key.
using Texts = std::map<std::string, Translations>;

/// Empty when there is none.
std::string faultOf(const Translations& translations) {
    // This comes first, so that the lookups by language further down find a text.
    for (const std::string language : kLanguages) {
        const auto text = translations.find(language);
        if (text == translations.end() || text->second.empty()) return "has no text in " + language;
    }
    const auto english = placeholdersOf(translations.at("en"));
    for (const auto& [language, text] : translations) {
        // With the check above, a key has exactly the languages of `kLanguages`.
        if (std::ranges::count(kLanguages, language) == 0) return "has the unknown language " + language;
        if (placeholdersOf(text) != english) return "has other placeholders in " + language + " than in en";
    }
    return {};
}

Texts readTopic(const Path& file) {
    auto texts = blaming(file, [&] { return readJson(file).get<Texts>(); });
    for (auto& [key, translations] : texts) {
        const std::string fault = faultOf(translations);
        if (!fault.empty()) throw BuildError(file, '"' + key + "\" " + fault);
        try {
            translations = shownTexts(std::move(translations));
        } catch (const std::runtime_error& error) {
            // The message goes on from the key, as in "key" has an empty phrase in ja.
            throw BuildError(file, '"' + key + "\" " + error.what());
        }
    }
    return texts;
}

Outputs tableFiles(const std::string& folder, const Texts& texts) {
    Outputs files;
    for (const std::string language : kLanguages) {
        // An object from the start, so that a set without keys gives {} and not null.
        Json table = Json::object();
        for (const auto& [key, translations] : texts) table[key] = translations.at(language);
        files[folder + "i18n/" + language + ".json"] = table.dump(1) + '\n';
    }
    return files;
}

Outputs makeTables(const Path& folder, const std::vector<Path>& topics) {
    Texts game;
    Texts framework;
    std::map<std::string, Path> topicOfKey;
    for (const Path& topic : topics) {
        Texts texts = readTopic(topic);
        for (const auto& [key, _] : texts) {
            // `emplace` keeps an earlier entry, so on a repeat `first` holds the topic that had
            // the key before. The map spans both sets, because `merge` would silently leave a
            // repeated key behind, and would not see one that is in the other set.
            const auto [first, isNew] = topicOfKey.emplace(key, topic);
            if (!isNew)
                throw BuildError(topic, '"' + key + "\" is also defined in " + first->second.string());
        }
        (topic.parent_path() == folder / "zumbra" ? framework : game).merge(texts);
    }
    Outputs files = tableFiles(kAssets, game);
    files.merge(tableFiles(kAssets + "zumbra/", framework));
    return files;
}

}  // namespace

Jobs stringJobs(const Sources& sources) {
    const Path folder = sources.folder / "strings";
    const std::vector<Path> topics = listFiles(folder, ".json");
    // One job for all topics, since each table draws on all of them and a key must be unique among
    // them.
    return {{folder, topics, [=] { return makeTables(folder, topics); }}};
}

}  // namespace content
