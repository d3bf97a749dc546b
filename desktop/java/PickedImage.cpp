/*
 * Copies a file into the app's writable folder under an unused name, then reports the copy or a
 * failure through the image picker's entry point.
 */
#include "desktop/java/PickedImage.h"

#include <filesystem>

#include "bridge/ImagePicker.h"
#include "bridge/exports/ImagePickerExports.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/java/EntryPoints.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {

/// Neither a picked picture nor the game's own code, which the game knows to ignore.
constexpr int kPickFailed = 1;
constexpr char kFolder[] = "picked_images/";

std::string newCopyPath(const fs::path& file) {
    static int count = 0;
    const std::string folder = engine::Files::shared().writablePath() + kFolder;
    std::error_code error;
    // An error here is not handled, because the copy then fails too and is reported there.
    fs::create_directories(folder, error);
    std::string path;
    do {
        // The count starts again with each run, so the loop passes over copies left by earlier
        // ones. The extension is kept: "photo.png" may become "picked-1.png".
        path = folder + "picked-" + std::to_string(++count) + file.extension().string();
    } while (fs::exists(path, error));
    return path;
}

}  // namespace

void handOverPickedImage(const std::string& file) {
    const std::string copy = newCopyPath(file);
    std::error_code error;
    // Folders and other special files are turned down before any copying.
    if (!fs::is_regular_file(file, error) || !fs::copy_file(file, copy, error)) {
        engine::logInfo("Cannot pick %s: %s", file.c_str(), error.message().c_str());
        engine::callEntryPoint(Java_com_morbek_zumbra_Zumbra_onImagePicked, std::string(), kPickFailed);
        return;
    }
    engine::callEntryPoint(Java_com_morbek_zumbra_Zumbra_onImagePicked, copy, ImagePickResult::kPicked);
}

}  // namespace desktop
