#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Service.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

struct SpriteSheet;

/// The frames of sprite sheets (see docs/formats/sprite-sheets.md), by name; a later frame replaces an
/// earlier one. Adding a sheet is all or nothing, and a failure logs one line. Removing one leaves its
/// texture in the texture cache.
class SpriteFrameCache : public RefCounted {
public:
    /// The engine's own, where sprites look names up. Any other is private to whoever makes it.
    static SpriteFrameCache& shared();

    /// Takes the texture from the texture cache. A sheet whose frames are all here is not read again.
    bool addSheetFile(const std::string& path);
    void removeSheetFile(const std::string& path);

    // `source` names the text in the log.
    bool addSheetText(std::string_view plist, Texture* texture, std::string_view source = "(text)");
    void removeSheetText(std::string_view plist, std::string_view source = "(text)");

    /// Null when there is none; that is no error.
    SpriteFrame* find(const std::string& name) const;

private:
    struct Entry {
        RefPtr<SpriteFrame> frame;
        /// Empty for a frame that came from text.
        std::string file;
    };

    bool add(const SpriteSheet& sheet, Texture& texture, const std::string& file);
    void remove(const std::string& name);

    std::unordered_map<std::string, Entry> _frames;
    std::unordered_set<std::string> _completeFiles;
};

/// Holds the shared cache among the engine's services.
struct SharedSpriteFrames : Service<SharedSpriteFrames> {
    SpriteFrameCache cache;
};

}  // namespace engine
