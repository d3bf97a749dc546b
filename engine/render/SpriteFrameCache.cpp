/*
 * Keeps sprite frames by name and remembers which sheet files still have all their frames here.
 * Sheets from files and from text are both parsed first and then meet in `add`, which checks every
 * frame before it stores one. Replacing or removing a single frame takes the mark off the file it
 * came from, so adding that file again reads it again.
 */
#include "engine/render/SpriteFrameCache.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

std::string texturePath(const std::string& sheetPath, const std::string& textureFile) {
    if (!textureFile.empty()) return folderOf(sheetPath) + textureFile;
    // A sheet that names no texture uses its own path with another extension: ui/icons.plist gives
    // ui/icons.webp.
    return std::filesystem::path(sheetPath).replace_extension(".webp");
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    return SharedSpriteFrames::shared().cache;
}

bool SpriteFrameCache::addSheetFile(const std::string& path) {
    if (_completeFiles.contains(path)) return true;
    const auto plist = Files::shared().readText(path);
    if (!plist) {
        logError("Cannot load the sprite sheet %s: the file cannot be read", path.c_str());
        return false;
    }
    const auto sheet = SpriteSheet::fromPlist(*plist, path);
    if (!sheet) return false;
    Texture* texture = TextureCache::shared().load(texturePath(path, sheet->textureFile));
    if (!texture || !add(*sheet, *texture, path)) return false;
    // The mark is set last, so a sheet that fails at any step above is tried again next time.
    _completeFiles.insert(path);
    return true;
}

void SpriteFrameCache::removeSheetFile(const std::string& path) {
    // Frames from text have an empty file, so an empty path would remove all of them.
    if (path.empty()) return;
    std::erase_if(_frames, [&](const auto& entry) { return entry.second.file == path; });
    _completeFiles.erase(path);
}

bool SpriteFrameCache::addSheetText(std::string_view plist, Texture* texture, std::string_view source) {
    const auto sheet = SpriteSheet::fromPlist(plist, source);
    if (!sheet) return false;
    if (!texture) sheet->reportError("it has no texture");
    return texture && add(*sheet, *texture, "");
}

void SpriteFrameCache::removeSheetText(std::string_view plist, std::string_view source) {
    const auto sheet = SpriteSheet::fromPlist(plist, source);
    if (!sheet) return;
    // Frames are matched by name alone, whichever sheet they came from.
    for (const SpriteSheet::Frame& frame : sheet->frames) remove(frame.name);
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    // The pointer is borrowed; a caller that keeps it past a removal or replacement needs its own
    // reference.
    const auto entry = _frames.find(name);
    return entry == _frames.end() ? nullptr : entry->second.frame.get();
}

bool SpriteFrameCache::add(const SpriteSheet& sheet, Texture& texture, const std::string& file) {
    for (const SpriteSheet::Frame& frame : sheet.frames) {
        // Rects are in points, so a side of 1024 pixels at resolution 2 has room for 512.
        const Vec2 room = texture.size().toVec2() / frame.resolution;
        if (frame.rect.maxX() > room.x || frame.rect.maxY() > room.y) {
            sheet.reportError("the frame " + frame.name + " lies outside the texture");
            return false;
        }
    }
    for (const auto& [name, rect, originalSize, offset, resolution] : sheet.frames) {
        // `emplace` would keep an existing entry, so the old frame has to go first.
        remove(name);
        _frames.emplace(
            name, Entry{makeRef<SpriteFrame>(&texture, rect, originalSize, offset, name, resolution), file});
    }
    return true;
}

void SpriteFrameCache::remove(const std::string& name) {
    if (const auto entry = _frames.extract(name)) _completeFiles.erase(entry.mapped().file);
}

}  // namespace engine
