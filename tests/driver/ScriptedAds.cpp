#include "tests/driver/ScriptedAds.h"

#include <utility>

#include "engine/core/Clock.h"

namespace tests {

using engine::Clock;

namespace {

constexpr std::chrono::seconds kDuration{1};

}  // namespace

void ScriptedAds::advance() {
    if (_current && Clock::shared().steadyTime() >= _current->due) end();
    if (_current) return;
    if (const auto next = _standIn.takeAdvertisement()) begin(*next);
}

void ScriptedAds::begin(desktop::Advertisement advertisement) {
    if (_ending == Ending::Silent) return;
    _current = {advertisement, _ending, Clock::shared().steadyTime() + kDuration};
    if (isOpen()) advertisement.open();
}

void ScriptedAds::end() {
    // Emptied before the callbacks run, so `isOpen` is already false when the game hears of the
    // end.
    const Playing ended = *std::exchange(_current, std::nullopt);
    if (ended.ending == Ending::Fail) {
        ended.advertisement.fail();
    } else {
        ended.advertisement.close(ended.ending == Ending::Watch);
    }
}

}  // namespace tests
