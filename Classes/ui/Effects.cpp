/*
 * Recolours the attachments of a skeleton's slot, and starts effects that clean up after
 * themselves. Bursts are skeletons from a cache that leave their parent one frame after their
 * animation completes, while fireworks are particle systems that are removed when they finish.
 */
#include "Classes/ui/Effects.h"

#include "Classes/ui/pools/QelvarCache.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/layout/Align.h"

using namespace engine;
using qelvar::Align;

namespace {

constexpr float kTopFireworksRise = 5;
constexpr float kEndFireworksDrop = 100;

/// The result places the effect, or nothing when its file is missing.
Align addEffect(Node& parent, const std::string& file, int zOrder) {
    ParticleSystem* effect = ParticleSystem::fromFile(file);
    if (effect) effect->setRemoveWhenFinished(true);
    parent.addChild(effect, zOrder);
    return Align(effect);
}

}  // namespace

SkeletonColor Color4BToSpineColor(Color color) {
    // Maps bytes to the range 0 to 1, so 255 becomes 1 and 51 becomes 0.2.
    return SkeletonColor(color.r, color.g, color.b, color.a) / 255.0f;
}

void setAttachmentsColor(qelvar::SpineAnimation* animation, const std::string& slotName,
                         SkeletonColor color) {
    // A null animation or one without skeleton data is passed over silently; only a missing slot
    // is logged.
    SkeletonData* data = animation ? animation->skeleton()->data() : nullptr;
    if (!data) return;
    Slot* slot = data->findSlot(slotName);
    if (!slot) return logError("The skeleton %s has no slot \"%s\"", data->path().c_str(), slotName.c_str());
    // The clamp limits each component to 0 to 1, so 1.2 is stored as 1.
    for (Attachment& attachment : slot->attachments) attachment.color = glm::clamp(color, 0.0f, 1.0f);
}

void removeNextFrame(Node* node) {
    // Removal can destroy the node, which must not happen while one of its own callbacks is still
    // running. The delay of 0 puts it off to the next frame.
    node->scheduleOnce("safe_remove", 0, [node] { node->removeFromParent(); });
}

qelvar::SpineAnimation* playBurst(Node& parent, const std::string& skeleton, const std::string& animation,
                                  int zOrder) {
    qelvar::SpineAnimation* burst = QelvarCache::getSpineAnimation(skeleton);
    parent.addChild(burst, zOrder);
    burst->setAnimation(1, animation, false);
    burst->setOnCompleteCallback([burst](const std::string&) { removeNextFrame(burst); });
    return burst;
}

void showCollectBurst(Node& parent, Vec2 position) {
    playBurst(parent, "spine/challenge/light_collect.json", "light_collect", -1)->setPosition(position);
}

void makeTopFireworks(Node* parent, int zOrder) {
    if (!parent) return;
    // The negative margin puts the emitter 5 above the parent's top edge.
    addEffect(*parent, "particle/done_flower.plist", zOrder).centerX().topMargin(-kTopFireworksRise);
}

void makeEndFireworks(Node* parent, int zOrder) {
    if (!parent) return;
    for (const char* file : {"particle/Endfire1.plist", "particle/Endfire2.plist"}) {
        // Lies 100 below the parent's middle. Only the second pair is moved to the right edge.
        addEffect(*parent, file, zOrder).centerY(-kEndFireworksDrop);
    }
    for (const char* file : {"particle/Endfire3.plist", "particle/Endfire4.plist"}) {
        addEffect(*parent, file, zOrder).right().centerY(-kEndFireworksDrop);
    }
}
