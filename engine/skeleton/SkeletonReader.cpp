/*
 * Parses the JSON text of a skeleton and fills the data in order of dependence: bones, slots,
 * skins, the attachment that each slot shows at first, and then animations. Names of bones and
 * slots become indices on the way, so whatever a part refers to has to be read before it. Each
 * check ends in a `fail` on the field at fault, and the code after it counts on that call not
 * returning. A read that throws can leave the data partly filled.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <nlohmann/json.hpp>

#include "engine/io/FormatError.h"
#include "engine/io/TextValues.h"

namespace engine {
namespace {

// clang-format off
constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"in", Ease::InSine},           {"out", Ease::OutSine},           {"inOut", Ease::InOutSine},
    {"inCubic", Ease::InCubic},     {"outCubic", Ease::OutCubic},     {"inOutCubic", Ease::InOutCubic},
    {"inBack", Ease::InBack},       {"outBack", Ease::OutBack},       {"inOutBack", Ease::InOutBack},
    {"inElastic", Ease::InElastic}, {"outElastic", Ease::OutElastic}, {"inOutElastic", Ease::InOutElastic},
    {"inBounce", Ease::InBounce},   {"outBounce", Ease::OutBounce},   {"inOutBounce", Ease::InOutBounce},
};
// clang-format on

nlohmann::json parseJson(std::string_view text) {
    // The library's exceptions are turned into `FormatError`, so that callers have one type to
    // catch for any fault in the file. A number such as 1e999 is valid JSON but does not fit a
    // double, which the library reports as out of range.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw FormatError("it is not JSON, near byte " + std::to_string(error.byte));
    } catch (const nlohmann::json::out_of_range&) {
        throw FormatError("a number is too large");
    }
}

// A key that is absent gives an empty list, so the loops over optional parts need no check of
// their own. `membersOf` does the same for objects.
std::vector<JsonField> elementsOf(const JsonField& object, std::string_view key) {
    const auto list = object.find(key);
    return list ? list->elements() : std::vector<JsonField>();
}

std::vector<JsonField> membersOf(const JsonField& object, std::string_view key) {
    const auto inner = object.find(key);
    return inner ? inner->members() : std::vector<JsonField>();
}

// ---- Values

SkeletonColor readColor(const JsonField& field) {
    // A field that is not text takes the same way out as text that is no color, so both get one
    // message.
    const auto color = field.isText() ? parseHexColorWithAlpha(field.name()) : std::nullopt;
    if (!color) field.fail("expected #rrggbb or #rrggbbaa");
    // From bytes to the range 0 to 1 in which colors are blended: 255 becomes 1 and 51 becomes
    // 0.2.
    return SkeletonColor(color->r, color->g, color->b, color->a) / 255.0f;
}

// A single number scales both axes alike; anything else has to be a pair.
Vec2 readScale(const JsonField& field) {
    return field.isNumber() ? Vec2(field.number()) : field.pair();
}

// Keys that are absent keep the defaults of `Placement`. Bones and attachments share this form.
Placement readPlacement(const JsonField& object) {
    Placement placement;
    if (const auto position = object.find("at")) placement.position = position->pair();
    if (const auto rotation = object.find("rotate")) placement.rotation = rotation->number();
    if (const auto scale = object.find("scale")) placement.scale = readScale(*scale);
    return placement;
}

// Serves key times and durations alike; zero is allowed.
float readTime(const JsonField& field) {
    const float seconds = field.number();
    if (seconds < 0) field.fail("the time is negative");
    return seconds;
}

/// Empty for null, which shows nothing.
std::string readShown(const JsonField& field, const Slot& slot) {
    if (field.isNull()) return {};
    if (!slot.offers(field.name())) field.fail("the slot has no attachment " + inQuotes(field.name()));
    return field.name();
}

// A key without a curve gets a default `KeyCurve`, so "linear" only spells out what happens
// anyway.
KeyCurve readCurve(const JsonField& field) {
    if (field.name() == "linear") return {};
    if (field.name() == "step") return {.stepped = true};
    for (const auto& [name, ease] : kEases) {
        if (field.name() == name) return {.easing = ease};
    }
    field.fail("there is no curve " + inQuotes(field.name()));
}

// ---- Keys

/// Each is `[time, value]`; values that can be blended may be followed by a curve.
template <class ReadValue, class Value = std::decay_t<std::invoke_result_t<ReadValue, const JsonField&>>>
std::vector<Keyframe<Value>> readKeys(const JsonField& list, ReadValue readValue) {
    // Text cannot be blended, so names of attachments and events take no curve, and a third part
    // there is an error.
    constexpr size_t kMostParts = std::is_same_v<Value, std::string> ? 2 : 3;
    std::vector<Keyframe<Value>> keys;
    for (const JsonField& field : list.elements()) {
        const auto parts = field.elements();
        // Has to come before `parts[0]` and `parts[1]` are touched.
        if (parts.size() < 2 || parts.size() > kMostParts) field.fail("expected [time, value]");
        const float time = readTime(parts[0]);
        // Equal times pass, so 0, 1, 1 is accepted while 0, 1, 0.5 is not. `lastKeyTime` relies on
        // this order when it looks only at the last key of each line.
        if (!keys.empty() && time < keys.back().time) field.fail("the keys are out of order");
        // `std::invoke` lets a reader be a member of `JsonField`, such as `&JsonField::pair`, as
        // well as a function or a lambda.
        keys.push_back(
            {time, std::invoke(readValue, parts[1]), parts.size() == 3 ? readCurve(parts[2]) : KeyCurve()});
    }
    // A line that exists has at least one key, which makes `keys.back()` in `lastKeyTime` valid.
    if (keys.empty()) list.fail("there are no keys");
    return keys;
}

// The latest key of all lines and events. With moves that end at 0.8 and an event at 1.2 it is
// 1.2; with no keys at all it is 0. Events need the check for emptiness because their list is
// optional.
float lastKeyTime(const KeyedAnimation& animation) {
    float last = animation.events.empty() ? 0 : animation.events.back().time;
    const auto include = [&](const auto& lines) {
        for (const auto& line : lines) last = std::max(last, line.keys.back().time);
    };
    include(animation.moves);
    include(animation.turns);
    include(animation.scales);
    include(animation.colors);
    include(animation.switches);
    return last;
}

// ---- Attachments

Quad placeRegion(const AtlasRegion& region, const AtlasPage& page, const Placement& placement) {
    // At least 1 each way, so that a page without a size does not cause a division by zero.
    const Vec2 pageSize(std::max(page.width, 1), std::max(page.height, 1));
    // Texture coordinates are fractions of the page: a region 64 pixels wide on a page of 256
    // spans 0.25.
    const Vec2 uvSize = region.rect.size().toVec2() / pageSize;
    Quad quad =
        makeQuad(region.area, Rect::from(region.rect.origin() / pageSize, {uvSize.x, uvSize.y}), kWhite);
    const Transform toBone = placement.toTransform();
    // The placement is worked into the corners once, here, so that drawing needs only the
    // transform of the bone.
    for (Vertex& corner : quad) corner.position = transformPoint(toBone, corner.position);
    return quad;
}

}  // namespace

void SkeletonReader::read(std::string_view text) {
    const nlohmann::json document = parseJson(text);
    const JsonField root(document);
    // A key that is not listed is an error, so a misspelt one is not silently passed over.
    root.allowOnly({"size", "bones", "slots", "skins", "animations"});
    if (const auto size = root.find("size")) readSize(*size);
    for (const JsonField& bone : elementsOf(root, "bones")) readBone(bone);
    // Kept in a variable because the slots are gone through twice, the second time for "show".
    const auto slots = elementsOf(root, "slots");
    for (const JsonField& slot : slots) readSlot(slot);
    for (const JsonField& skin : membersOf(root, "skins")) readSkin(skin);
    // After the skins, because a slot may show what only a skin has.
    for (size_t i = 0; i < slots.size(); ++i) {
        // `readSlot` adds one slot for each field, in order, to data that starts out empty, so
        // both lists share the index. A "show" replaces the default that `readSlot` chose, and
        // null leaves the slot showing nothing.
        if (const auto shown = slots[i].find("show"))
            _data._slots[i].shown = readShown(*shown, _data._slots[i]);
    }
    for (const JsonField& animation : membersOf(root, "animations")) readAnimation(animation);
}

void SkeletonReader::readSize(const JsonField& field) {
    const Vec2 size = field.pair();
    if (size.x < 0 || size.y < 0) field.fail("the size is negative");
    _data._size = {size.x, size.y};
}

void SkeletonReader::readBone(const JsonField& field) {
    field.allowOnly({"name", "parent", "at", "rotate", "scale"});
    Bone bone{.setUp = readPlacement(field)};
    // The parent is looked up before this bone's own name is entered, so a bone cannot be its own
    // parent, and a parent's index is lower than its child's. `SkeletonPose::placeBones` depends
    // on that order.
    if (const auto parent = field.find("parent")) bone.parent = boneIndex(parent->name(), *parent);
    // The size before `push_back` is the index that the bone is about to get. `emplace` reports
    // false when an earlier bone has the name.
    if (!_boneIndices.emplace(field.require("name").name(), _data._bones.size()).second)
        field.fail("the name is taken");
    _data._bones.push_back(bone);
}

void SkeletonReader::readSlot(const JsonField& field) {
    field.allowOnly({"name", "bone", "color", "additive", "attachments", "show"});
    const JsonField name = field.require("name");
    // Has to come before the new slot gets its name, or the search would find the slot itself.
    if (_data.findSlot(name.name())) field.fail("the name is taken");
    Slot& slot = _data._slots.emplace_back();
    slot.name = name.name();
    if (const auto bone = field.find("bone")) slot.bone = boneIndex(bone->name(), *bone);
    if (const auto color = field.find("color")) slot.color = readColor(*color);
    if (const auto additive = field.find("additive"); additive && additive->flag())
        slot.blend = Blend::Additive;
    const auto list = field.find("attachments");
    // Without a list, the slot's name doubles as attachment and region: a slot "head" shows the
    // region "head". An empty list is different and gives the slot no attachments of its own.
    slot.attachments = list ? attachments(*list) : std::vector{attachment(name)};
    if (!slot.attachments.empty()) slot.shown = slot.attachments.front().name;
}

void SkeletonReader::readSkin(const JsonField& field) {
    // The name is recorded even when the skin lists no slots, so the skin still exists.
    _data._skins.emplace_back(field.key());
    // Each member is keyed by a slot's name, and its attachments are stored with that slot under
    // the skin's name.
    for (const JsonField& list : field.members())
        _data._slots[slotIndex(list.key(), list)].skins.emplace(field.key(), attachments(list));
}

void SkeletonReader::readAnimation(const JsonField& field) {
    field.allowOnly({"duration", "move", "rotate", "scale", "color", "show", "events"});
    auto animation = makeRef<KeyedAnimation>(std::string(field.key()));
    // Moves, turns and scales are keyed by bone, colors and switches by slot. An unknown name
    // fails at its line.
    for (const JsonField& line : membersOf(field, "move"))
        animation->moves.push_back({boneIndex(line.key(), line), readKeys(line, &JsonField::pair)});
    for (const JsonField& line : membersOf(field, "rotate"))
        animation->turns.push_back({boneIndex(line.key(), line), readKeys(line, &JsonField::number)});
    for (const JsonField& line : membersOf(field, "scale"))
        animation->scales.push_back({boneIndex(line.key(), line), readKeys(line, readScale)});
    for (const JsonField& line : membersOf(field, "color"))
        animation->colors.push_back({slotIndex(line.key(), line), readKeys(line, readColor)});
    for (const JsonField& line : membersOf(field, "show")) {
        // The slot comes first because the names in the keys are checked against what this very
        // slot offers.
        const size_t slot = slotIndex(line.key(), line);
        const auto readName = [&](const JsonField& value) { return readShown(value, _data._slots[slot]); };
        animation->switches.push_back({slot, readKeys(line, readName)});
    }
    if (const auto events = field.find("events")) animation->events = readKeys(*events, &JsonField::name);

    animation->duration = lastKeyTime(*animation);
    if (const auto duration = field.find("duration")) {
        // A duration may extend the animation past its last key but not cut it short. With the
        // last key at 0.8, a duration of 1 is kept, 0.5 fails, and without one the animation lasts
        // 0.8.
        if (readTime(*duration) < animation->duration) duration->fail("keys lie beyond the duration");
        animation->duration = readTime(*duration);
    }
    _data._animations.push_back(std::move(animation));
}

std::vector<Attachment> SkeletonReader::attachments(const JsonField& list) const {
    std::vector<Attachment> result;
    for (const JsonField& field : list.elements()) {
        Attachment next = attachment(field);
        // Names are unique within one list only, so a skin can give its own attachment the name of
        // one that the slot has already.
        if (std::ranges::count(result, next.name, &Attachment::name) > 0) field.fail("the name is taken");
        result.push_back(std::move(next));
    }
    return result;
}

Attachment SkeletonReader::attachment(const JsonField& field) const {
    // A bare name has none of the optional keys, so the rest holds for both forms.
    if (!field.isText()) field.allowOnly({"name", "region", "at", "rotate", "scale", "color"});
    const JsonField name = field.isText() ? field : field.require("name");
    // The region defaults to the attachment's name; a separate "region" lets the two differ.
    const JsonField regionName = field.find("region").value_or(name);
    const AtlasRegion* region = _data.atlas().region(regionName.name());
    if (!region) regionName.fail("the atlas has no region " + inQuotes(regionName.name()));
    const AtlasPage& page = _data.atlas().pages()[region->page];

    Attachment result{.name = name.name(),
                      .texture = page.texture,
                      .quad = placeRegion(*region, page, readPlacement(field))};
    if (const auto color = field.find("color")) result.color = readColor(*color);
    return result;
}

// Knows only the bones read so far: for a parent, those earlier in the file; for an animation, all
// of them. `place` is the field that the error is reported on.
size_t SkeletonReader::boneIndex(std::string_view name, const JsonField& place) const {
    const auto entry = _boneIndices.find(name);
    if (entry == _boneIndices.end()) place.fail("no bone " + inQuotes(name) + " comes before this");
    return entry->second;
}

size_t SkeletonReader::slotIndex(std::string_view name, const JsonField& place) const {
    const Slot* slot = _data.findSlot(name);
    if (!slot) place.fail("there is no such slot");
    return static_cast<size_t>(slot - _data._slots.data());
}

}  // namespace engine
