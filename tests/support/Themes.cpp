/*
 * Makes a theme package with any number of objects, and can place it in the writable folder as a
 * copy that was already downloaded, together with the list that states its version.
 */
#include "tests/support/Themes.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "framework/util/Md5.h"
#include "tests/support/Levels.h"
#include "tests/support/Pictures.h"

namespace tests {

ZipEntries themePackage(int objects, const std::string& namePrefix) {
    Json images = Json::array();
    Json names = Json::object();
    std::vector<std::string> frames;
    for (int i = 0; i < objects; ++i) {
        const std::string id = "o" + std::to_string(i);
        images.push_back({{"i", id}, {"n", id}});
        // With the prefix "Thing ", object "o1" is named "Thing 1". The id links image, name and
        // both frames.
        names[id] = namePrefix + std::to_string(i);
        frames.push_back(id);
        frames.push_back("2x/" + id);
    }
    const engine::Bytes texture = webpBytes(*solidImage(40, 40, kGreen));
    return {{"data.bin", packed({{"ti", images}, {"other", 1}})},
            {"i18n/en.json", packed(names)},
            {"daily_treasures.plist", sheetOf(frames)},
            {"daily_treasures.webp", std::string(engine::asText(texture))}};
}

void placeThemeCopy(const std::string& writableFolder, int theme, const ZipEntries& package) {
    const std::string folder = writableFolder + "daily_task_cache/";
    std::filesystem::create_directories(folder);
    // The file name is the MD5 of, say, "theme_3", with no extension.
    writeZip(folder + md5("theme_" + std::to_string(theme)), package);
    // Replaces the whole list, so after several calls it names only the last theme, at version 1.
    std::ofstream(writableFolder + "daily_task_versions.dat", std::ios::binary)
        << packed(Json::array({Json{{"t", theme}, {"ver", 1}}}));
}

}  // namespace tests
