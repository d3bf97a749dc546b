/*
 * Loads skeleton files and answers lookups by name. Loading creates an empty object bound to its
 * atlas and lets `SkeletonReader` fill it; a `FormatError` on the way drops the half-filled object
 * and becomes a log line and null. The lookups of slots, animations and attachments return
 * pointers to what the data owns.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/core/Log.h"
#include "engine/io/FormatError.h"
#include "engine/skeleton/SkeletonFiles.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {
namespace {

const Attachment* findIn(const std::vector<Attachment>& attachments, std::string_view name) {
    const auto match = std::ranges::find(attachments, name, &Attachment::name);
    return match == attachments.end() ? nullptr : &*match;
}

}  // namespace

const Attachment* Slot::find(std::string_view attachment, std::string_view skin) const {
    // A skin need not list everything: if `red` has only `hat`, asking it for `arm` falls through
    // to the default skin, as does asking an unknown skin.
    if (const auto entry = skins.find(skin); entry != skins.end()) {
        if (const Attachment* match = findIn(entry->second, attachment)) return match;
    }
    return findIn(attachments, attachment);
}

bool Slot::offers(std::string_view attachment) const {
    return findIn(attachments, attachment) ||
           std::ranges::any_of(skins, [&](const auto& skin) { return findIn(skin.second, attachment); });
}

RefPtr<SkeletonData> SkeletonData::fromFile(const std::string& path, Atlas* atlas) {
    try {
        // Thrown inside the `try` so that a null atlas is logged like a bad file.
        if (!atlas) throw FormatError("it has no atlas");
        const auto content = SkeletonFiles::shared().read(path);
        if (!content) throw FormatError("the file cannot be read");
        auto data = RefPtr<SkeletonData>::adopt(new SkeletonData(path, atlas));
        SkeletonReader(*data).read(asText(*content));
        return data;
    } catch (const FormatError& error) {
        logError("Cannot load the skeleton %s: %s", path.c_str(), error.what());
        return nullptr;
    }
}

RefPtr<SkeletonData> SkeletonData::fromFiles(const std::string& path, const std::string& atlasPath) {
    const auto atlas = Atlas::fromFile(atlasPath);
    // A failed atlas has been logged already, so this stays silent. On success the data keeps the
    // atlas once the local pointer goes.
    return atlas ? fromFile(path, atlas) : nullptr;
}

Slot* SkeletonData::findSlot(std::string_view name) {
    const auto match = std::ranges::find(_slots, name, &Slot::name);
    return match == _slots.end() ? nullptr : &*match;
}

KeyedAnimation* SkeletonData::findAnimation(std::string_view name) const {
    const auto match = std::ranges::find(_animations, name, &KeyedAnimation::name);
    return match == _animations.end() ? nullptr : match->get();
}

bool SkeletonData::hasSkin(std::string_view name) const {
    return name.empty() || std::ranges::find(_skins, name) != _skins.end();
}

}  // namespace engine
