/*
 * Chains random animations through the completion listener: an end on the chosen track schedules
 * the next start, which plays without a loop and so ends in its turn. The listener and the timer
 * under `kRandomPlayKey` belong together, and `replaceCompletionListener` resets both.
 */
#include "framework/skeleton/ZQelvarSpine.h"

#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr std::string_view kRandomPlayKey = "random_play";

/// `low` itself when nothing lies between the two.
int randomBelow(int low, int limit) {
    // The limit itself is left out: 2 and 5 give 2, 3 or 4, while 3 and 3 give 3.
    return limit > low ? Chance::shared().random().integer(low, limit - 1) : low;
}

}  // namespace

void ZQelvarSpine::randomAnimation(int track, const std::vector<std::string>& names, int minInterval,
                                   int maxInterval) {
    if (names.empty()) return;
    playOneOf(track, names);
    replaceCompletionListener([=, this](const AnimationTrack& completed) {
        if (completed.number() != track) return;
        const auto delay = static_cast<float>(randomBelow(minInterval, maxInterval));
        scheduleOnce(kRandomPlayKey, delay, [=, this] { playOneOf(track, names); });
    });
}

void ZQelvarSpine::replaceCompletionListener(CompletionListener listener) {
    // Without this, a start that the old listener had already scheduled would still play after the
    // new one is set.
    unschedule(kRandomPlayKey);
    setCompletionListener(std::move(listener));
}

void ZQelvarSpine::playOneOf(int track, const std::vector<std::string>& names) {
    const int index = randomBelow(0, static_cast<int>(names.size()));
    setAnimation(track, names[static_cast<size_t>(index)], false);
}

void ZQelvarSpine::forceReleaseTexture() {
    if (!data()) return;
    for (const AtlasPage& page : data()->atlas().pages()) TextureCache::shared().remove(page.texture.get());
}

}  // namespace qelvar
