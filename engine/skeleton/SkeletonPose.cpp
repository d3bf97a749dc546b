/*
 * Works out where each bone stands and what each slot shows, then draws the slots in the order of
 * the data. `reset` writes the set-up values, `apply` overwrites what an animation has keys for,
 * and `placeBones` turns the placements into the transforms that `draw` reads. Only the skin and
 * the chosen names carry over from one round to the next, so a change to them shows after the next
 * `reset`.
 */
#include "engine/skeleton/SkeletonPose.h"

#include "engine/core/Scheduler.h"

namespace engine {
namespace {

// Clamped because a cast from outside the byte's range is undefined. The 0.5 rounds to nearest:
// 0.5 becomes 128, 1.7 becomes 255, and a NaN fails the comparison and becomes 0.
uint8_t toChannel(float value) {
    return value > 0 ? static_cast<uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

Color toColor(SkeletonColor color) {
    return {toChannel(color.r), toChannel(color.g), toChannel(color.b), toChannel(color.a)};
}

}  // namespace

SkeletonPose::SkeletonPose(RefPtr<SkeletonData> data)
    : _data(std::move(data)), _bones(_data->bones().size()) {
    for (const Slot& slot : _data->slots()) _slots.push_back({.chosen = slot.shown});
}

bool SkeletonPose::setSkin(std::string_view skin) {
    if (!_data->hasSkin(skin)) return false;
    _skin = skin;
    return true;
}

bool SkeletonPose::setAttachment(std::string_view slotName, std::string_view attachment) {
    const Slot* slot = _data->findSlot(slotName);
    if (!slot || !(attachment.empty() || slot->offers(attachment))) return false;
    // `findSlot` points into the data's own slots, so the distance from their start is also the
    // index here.
    _slots[slot - _data->slots().data()].chosen = attachment;
    return true;
}

void SkeletonPose::reset() {
    for (size_t i = 0; i < _bones.size(); ++i) _bones[i].placement = _data->bones()[i].setUp;
    for (size_t i = 0; i < _slots.size(); ++i) {
        const Slot& slot = _data->slots()[i];
        _slots[i].attachment = slot.find(_slots[i].chosen, _skin);
        _slots[i].color = slot.color;
    }
}

void SkeletonPose::apply(const KeyedAnimation& animation, float time) {
    // So that a stepped key and an event of the same time come in the same frame.
    time += static_cast<float>(kTimeSlack);
    const auto& bones = _data->bones();
    // Keys are relative to the set-up, not to the current placement, so a later animation replaces
    // an earlier one instead of adding to it. With a set-up x of 10, a key of 5 gives 15.
    for (const auto& line : animation.moves)
        _bones[line.target].placement.position = bones[line.target].setUp.position + line.valueAt(time);
    for (const auto& line : animation.turns)
        _bones[line.target].placement.rotation = bones[line.target].setUp.rotation + line.valueAt(time);
    for (const auto& line : animation.scales)
        _bones[line.target].placement.scale = bones[line.target].setUp.scale * line.valueAt(time);
    for (const auto& line : animation.colors) _slots[line.target].color = line.valueAt(time);
    for (const auto& line : animation.switches) {
        // Without a key for this time, the slot keeps what `reset` or an earlier animation gave
        // it.
        if (const auto* key = line.keyAt(time))
            _slots[line.target].attachment = _data->slots()[line.target].find(key->value, _skin);
    }
}

void SkeletonPose::placeBones() {
    for (size_t i = 0; i < _bones.size(); ++i) {
        // One pass is enough because a parent comes before its children, which the reader ensures.
        const auto parent = _data->bones()[i].parent;
        const Transform toParent = _bones[i].placement.toTransform();
        _bones[i].toNode = parent ? _bones[*parent].toNode * toParent : toParent;
    }
}

void SkeletonPose::draw(Renderer& renderer, const Transform& toWorld, Color tint) const {
    for (size_t i = 0; i < _slots.size(); ++i) {
        const Attachment* attachment = _slots[i].attachment;
        if (!attachment || !attachment->texture) continue;
        const Color color = toColor(_slots[i].color * attachment->color) * tint;
        if (color.a == 0) continue;
        // A copy, since the tint must not reach the shared data.
        Quad quad = attachment->quad;
        for (Vertex& corner : quad) corner.color = color;
        const Slot& slot = _data->slots()[i];
        renderer.drawQuad(attachment->texture, quad,
                          slot.bone ? toWorld * _bones[*slot.bone].toNode : toWorld, slot.blend);
    }
}

}  // namespace engine
