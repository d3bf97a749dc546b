/*
 * Turns a property list into frames measured in points. `fromPlist` parses the text to a JSON
 * value, checks the texture name and the dictionary of frames, and has `readFrame` convert each
 * entry. One bad entry refuses the whole sheet, with a logged reason.
 */
#include "engine/render/SpriteSheet.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/JsonValues.h"
#include "engine/io/Plist.h"

namespace engine {
namespace {

constexpr float kMaxPixels = 65535;

// The default serves only an absent key; a value that is present but wrong gives nothing.
std::optional<float> readPixels(const nlohmann::json& frame, const char* key, std::optional<float> ifAbsent) {
    const auto value = frame.find(key);
    if (value == frame.end()) return ifAbsent;
    const auto pixels = floatFrom(*value, kMaxPixels);
    // An empty optional compares as less than any number, so this refuses a failed read as well as
    // a negative value.
    return pixels >= 0 ? pixels : std::nullopt;
}

std::optional<SpriteSheet::Frame> readFrame(const std::string& name, const nlohmann::json& frame) {
    // A wrong resolution becomes 0 and fails the next check, which also keeps zero out of the
    // divisions below.
    const float resolution = readPixels(frame, "resolution", 1).value_or(0);
    if (resolution < 1) return std::nullopt;

    bool isValid = true;
    const auto read = [&](const char* key, std::optional<float> ifAbsent = {}) {
        const std::optional<float> pixels = readPixels(frame, key, ifAbsent);
        // One failed measure spoils the frame; the 0 returned for it is never used, as the check
        // below refuses the frame.
        isValid &= pixels.has_value();
        return pixels.value_or(0) / resolution;
    };
    const Rect rect{read("x"), read("y"), read("width"), read("height")};
    const Vec2 offset{read("trimLeft", 0), read("trimBottom", 0)};
    // At resolution 2, a width of 60 pixels with 10 trimmed left and 30 right gives 5 + 30 + 15 =
    // 50 points.
    const Size originalSize{offset.x + rect.width + read("trimRight", 0),
                            offset.y + rect.height + read("trimTop", 0)};
    // A rect of zero size passes if the trims still make up at least one point each way.
    if (!isValid || originalSize.width < 1 || originalSize.height < 1) return std::nullopt;
    return SpriteSheet::Frame{name, rect, originalSize, offset, resolution};
}

}  // namespace

std::optional<SpriteSheet> SpriteSheet::fromPlist(std::string_view plist, std::string_view source) {
    const nlohmann::json root = parsePlist(plist, source);
    if (root.is_null()) return std::nullopt;

    SpriteSheet sheet{.source = std::string(source)};
    const auto refuse = [&](const std::string& reason) {
        sheet.reportError(reason);
        return std::nullopt;
    };
    if (const auto texture = root.find("texture"); texture != root.end()) {
        if (!texture->is_string()) return refuse("its texture is no file name");
        sheet.textureFile = texture->get<std::string>();
    }
    const auto frames = root.find("frames");
    // `find` on a value that is no dictionary gives the end, so a root of another kind is refused
    // here.
    if (frames == root.end() || !frames->is_object()) return refuse("it has no dictionary of frames");
    for (const auto& [name, description] : frames->items()) {
        std::optional<Frame> frame = readFrame(name, description);
        if (!frame) return refuse("the frame " + name + " has a missing or wrong measure");
        sheet.frames.push_back(std::move(*frame));
    }
    return sheet;
}

void SpriteSheet::reportError(const std::string& reason) const {
    logError("Cannot load the sprite sheet %s: %s", source.c_str(), reason.c_str());
}

}  // namespace engine
