#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/KeyedAnimation.h"

namespace engine {

/// Where a bone lies in its parent, or an attachment on its bone.
struct Placement {
    Vec2 position;
    /// Degrees, clockwise.
    float rotation = 0;
    Vec2 scale{1, 1};

    Transform toTransform() const { return makeTransform(position, rotation, scale); }
};

struct Bone {
    /// The index of an earlier bone. None hangs this one on the node's origin.
    std::optional<size_t> parent;
    Placement setUp;
};

/// A region of the atlas that a slot can show.
struct Attachment {
    std::string name;
    /// May be changed at any time; the next drawing shows it.
    SkeletonColor color{1};
    /// Held by the atlas. Null when the page has none.
    Texture* texture = nullptr;
    /// In the bone's space.
    Quad quad;
};

/// A place in the drawing order, which shows at most one attachment.
struct Slot {
    std::string name;
    /// None hangs the slot on the node's origin.
    std::optional<size_t> bone;
    SkeletonColor color{1};
    Blend blend = Blend::Normal;
    /// The name of the attachment in the set-up pose; empty for none.
    std::string shown;
    /// Those of the default skin.
    std::vector<Attachment> attachments;
    /// What other skins replace or add, by the skin's name.
    std::map<std::string, std::vector<Attachment>, std::less<>> skins;

    /// The skin's attachment of that name, else the default skin's, else null.
    const Attachment* find(std::string_view attachment, std::string_view skin) const;
    /// Whether any skin has an attachment of that name.
    bool offers(std::string_view attachment) const;
};

/// What a skeleton file holds, as docs/formats/skeletons.md describes it. Each load makes its own, so
/// recolouring an attachment reaches only the nodes that were given this object.
class SkeletonData : public RefCounted {
public:
    /// Null, with one log line, when the file is missing or malformed, or the atlas is null or lacks a
    /// region.
    static RefPtr<SkeletonData> fromFile(const std::string& path, Atlas* atlas);
    /// The same with an atlas of its own.
    static RefPtr<SkeletonData> fromFiles(const std::string& path, const std::string& atlasPath);

    const std::string& path() const { return _path; }
    const Atlas& atlas() const { return *_atlas; }

    /// As the file states it; nothing is measured.
    Size size() const { return _size; }

    /// Parents come before their children.
    const std::vector<Bone>& bones() const { return _bones; }
    /// From back to front.
    const std::vector<Slot>& slots() const { return _slots; }

    // Null when there is none of that name.
    Slot* findSlot(std::string_view name);
    KeyedAnimation* findAnimation(std::string_view name) const;

    /// The default skin, whose name is empty, is always there.
    bool hasSkin(std::string_view name) const;

private:
    friend class SkeletonReader;

    SkeletonData(std::string path, Atlas* atlas) : _path(std::move(path)), _atlas(atlas) {}

    std::string _path;
    RefPtr<Atlas> _atlas;
    Size _size;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<std::string> _skins;
    std::vector<RefPtr<KeyedAnimation>> _animations;
};

}  // namespace engine
