#include "content/builder/themes/ThemeJobs.h"

#include <nlohmann/json.hpp>

#include <set>

#include "content/builder/core/Archives.h"
#include "content/builder/core/BuildError.h"
#include "content/builder/core/Json.h"
#include "content/builder/core/Parallel.h"
#include "content/builder/graphics/PageFiles.h"
#include "content/builder/graphics/Svg.h"

namespace content {
namespace {

/// So few kinds could not fill a round of the daily task.
constexpr size_t kFewestObjects = 10;
/// An object's longer side in points: in the middle of the sizes at which the pictures hide their own, whose
/// places it takes.
constexpr int kObjectSize = 48;
/// The least that a finger can tap, in points. A smaller object stands in the middle of so much room.
constexpr int kTapSide = 50;
/// Pixels to one point in the picture. The footer shows the same pixels at one to one, twice as large.
constexpr int kResolution = 2;
/// The object set's drawings are this large.
constexpr int kDrawingSide = 128;

struct Theme {
    Path file;
    int id = 0;
    std::vector<std::string> objects;
};

Theme readTheme(const Path& file) {
    return blaming(file, [&] {
        const Json source = readJson(file);
        for (const auto& [key, _] : source.items()) {
            if (key != "theme" && key != "about" && key != "objects")
                throw std::runtime_error("has the unknown key \"" + key + '"');
        }
        Theme theme{file, source.at("theme").get<int>(),
                    source.at("objects").get<std::vector<std::string>>()};
        if (theme.id < 1) throw std::runtime_error("a theme's id is 1 or more");
        if (theme.objects.size() < kFewestObjects)
            throw std::runtime_error("a theme has " + std::to_string(kFewestObjects) + " objects or more");
        if (std::set(theme.objects.begin(), theme.objects.end()).size() != theme.objects.size())
            throw std::runtime_error("an object is named twice");
        return theme;
    });
}

Bitmap drawingOf(const std::string& object, const Sources& sources) {
    const double side = 1.0 * kDrawingSide * std::max(kTapSide, kObjectSize) / kObjectSize;
    const auto number = [](double value) { return std::to_string(value); };
    const Svg svg("<svg xmlns='http://www.w3.org/2000/svg' width='" + number(side) + "' height='" +
                      number(side) + "'><use href=\"noto:" + object + "\" x='" +
                      number((side - kDrawingSide) / 2) + "' y='" + number((side - kDrawingSide) / 2) +
                      "' width='" + number(kDrawingSide) + "' height='" + number(kDrawingSide) + "'/></svg>",
                  sources.objects);
    return svg.render(1.0 * kResolution * kObjectSize / kDrawingSide);
}

/// The game knows an object by its image id, which also names its frame.
std::string imageIdOf(const Theme& theme, const std::string& object) {
    return "theme" + std::to_string(theme.id) + '/' + object;
}

Outputs packageFiles(const Theme& theme, const Sources& sources) {
    std::vector<NamedBitmap> drawings;
    for (const std::string& object : theme.objects)
        drawings.push_back({imageIdOf(theme, object), drawingOf(object, sources)});
    Page page = std::move(packPages(drawings).at(0));
    std::vector<Frame> frames;
    for (Frame frame : page.frames) {
        Frame large = frame;
        large.name = "2x/" + frame.name;
        frame.resolution = kResolution;
        frames.push_back(frame);
        frames.push_back(large);
    }
    page.frames = std::move(frames);
    Outputs files = sheetFiles("daily_treasures", page);

    std::map<std::string, Json> names;
    Json images = Json::array();
    for (const std::string& object : theme.objects) {
        const std::string id = imageIdOf(theme, object);
        const Translations translations = sources.objects.shownNames(object);
        images.push_back({{"i", id}, {"n", translations.at("en")}});
        for (const auto& [language, name] : translations) names[language][id] = name;
    }
    files["data.bin"] = messagePackOf({{"ti", images}});
    for (const auto& [language, table] : names) files["i18n/" + language + ".json"] = messagePackOf(table);
    return files;
}

/// Where the game looks for the package of a theme.
std::string themePackageAsset(int theme) {
    return kAssets + "daily_task/" + md5Hex("theme_" + std::to_string(theme));
}

Outputs buildThemes(const Sources& sources, const std::vector<Path>& files) {
    std::vector<Theme> themes;
    std::map<int, Path> fileOfId;
    for (const Path& file : files) {
        themes.push_back(readTheme(file));
        const auto [first, isNew] = fileOfId.emplace(themes.back().id, file);
        if (!isNew) throw BuildError(file, first->second.filename().string() + " has this theme too");
    }
    std::vector<Outputs> packages(themes.size());
    forEachInParallel(themes.size(), [&](size_t index) {
        packages[index] = blaming(themes[index].file, [&] { return packageFiles(themes[index], sources); });
    });
    Outputs outputs;
    for (size_t index = 0; index < themes.size(); ++index)
        outputs[themePackageAsset(themes[index].id)] = zipOf(packages[index]);
    return outputs;
}

}  // namespace

Jobs themeJobs(const Sources& sources) {
    const Path folder = sources.folder / "themes";
    const std::vector<Path> files = listFiles(folder, ".json");
    if (files.empty()) return {};
    // One job for all, since no two may have the same id.
    return {{folder, files, [=, &sources] { return buildThemes(sources, files); }}};
}

}  // namespace content
