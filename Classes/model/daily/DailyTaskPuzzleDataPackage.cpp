// The theme's package: its copy out of the assets, its description, names and frames.

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Classes/model/daily/DailyTaskPuzzleData.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "framework/text/Format.h"
#include "framework/util/Md5.h"
#include "framework/util/Records.h"

using namespace engine;

namespace {

constexpr char kAssetFolder[] = "daily_task/";
constexpr char kCopiesFolder[] = "daily_task_cache";
constexpr char kSheet[] = "daily_treasures.plist";
constexpr char kSheetTexture[] = "daily_treasures.webp";
/// That of the packages that the app comes with.
constexpr int kBuiltInVersion = 1;

/// Which version of a theme's package was copied.
struct DailyTaskCachedVersion {
    // Zero matches no theme that has a package path, since those start at 1.
    int t = 0;
    int ver = 0;
};

// Reads the fields one by one, so an entry that lacks one keeps its zero there. A `ver` of 0
// differs from `kBuiltInVersion`, which makes the package be copied again.
void from_json(const Json& json, DailyTaskCachedVersion& theme) {
    opt_to(json, "t", theme.t);
    opt_to(json, "ver", theme.ver);
}

void to_json(Json& json, const DailyTaskCachedVersion& theme) {
    json = {{"t", theme.t}, {"ver", theme.ver}};
}

}  // namespace

std::string DailyTaskPuzzleData::getCachedDirectory() {
    return Files::shared().writablePath() + kCopiesFolder;
}

std::string DailyTaskPuzzleData::getCachedVersionFile() {
    return Files::shared().writablePath() + "daily_task_versions.dat";
}

// The name is a hash of the theme's number: for theme 7 it is the MD5 of "theme_7". The asset and
// its copy share this name and differ only in their folder.
std::string DailyTaskPuzzleData::packageName() const {
    return md5(qelvar::formatText("theme_%d", theme));
}

std::string DailyTaskPuzzleData::getBuiltInFilePath() const {
    return theme > 0 ? Files::shared().fullPath(kAssetFolder + packageName()) : std::string();
}

std::string DailyTaskPuzzleData::getStorageFilePath() const {
    return theme >= 1 ? getCachedDirectory() + "/" + packageName() : std::string();
}

// Leaves early when the record, the version and the file agree. Otherwise it copies the asset and
// then updates the list of versions.
void DailyTaskPuzzleData::copyBuiltInDataIfNeed() const {
    Files& files = Files::shared();
    auto copied =
        qelvar::readRecords<DailyTaskCachedVersion>(qelvar::parseMsgPackFile(getCachedVersionFile()));
    // The iterator points into `copied`, so it must not be used after the `push_back` below.
    const auto record = std::ranges::find(copied, theme, &DailyTaskCachedVersion::t);
    // The copy may have been deleted since.
    if (record != copied.end() && record->ver == kBuiltInVersion && files.exists(getStorageFilePath()))
        return;

    if (!files.createFolder(getCachedDirectory())) return;
    // The record changes only after the package has been written. If reading or writing fails, the
    // old record stays.
    const std::optional<Bytes> package = files.read(kAssetFolder + packageName());
    if (!package || !files.write(getStorageFilePath(), *package)) return;

    if (record != copied.end()) {
        record->ver = kBuiltInVersion;
    } else {
        copied.push_back({theme, kBuiltInVersion});
    }
    // Writes the whole list back, so the records of other themes survive.
    files.write(getCachedVersionFile(), qelvar::toMsgPack(copied));
}

bool DailyTaskPuzzleData::load(int newTheme) {
    if (newTheme == theme) return false;

    // Set before the copy and the loader, because both derive the package's name from it.
    theme = newTheme;
    copyBuiltInDataIfNeed();
    loader = makeRef<ZipResLoader>(getStorageFilePath());
    const Json description = loader->loadMsgPack("data.bin");
    if (description.is_null()) return false;

    if (qelvar::member(description, "ti").is_array()) {
        // The objects of the last round point into the images.
        treasures.clear();
        images = qelvar::readRecords<TreasureImageData>(qelvar::member(description, "ti"));
    }
    // Names are read from the package that was just opened, so this must follow the change of
    // loader and images.
    onLanguageChanged();
    return true;
}

void DailyTaskPuzzleData::onLanguageChanged() {
    if (loader && !images.empty()) loadTreasureNames(images, *loader);
}

// Builds the frames in a local cache and puts it in place as the last step. Any early return
// leaves the former `spriteCache` as it was.
void DailyTaskPuzzleData::loadTextures() {
    if (!loader) return;
    const std::string plist = loader->loadText(kSheet);
    const RefPtr<Image> image = loader->loadImage(kSheetTexture);
    if (!image || image->isEmpty()) return;
    const RefPtr<Texture> texture = Texture::fromImage(*image);
    if (!texture) return;

    auto frames = makeRef<PuzzleSpriteFrameCache>();
    frames->addSheetText(plist, texture, kSheet);
    spriteCache = frames;
}

void DailyTaskPuzzleData::unloadTextures() {
    spriteCache = nullptr;
}
