#include "framework/optional/events/BaseGameEvent.h"

#include <iomanip>
#include <sstream>

#include "engine/core/Clock.h"
#include "framework/optional/events/BaseEventStore.h"
#include "framework/optional/events/EventJson.h"

namespace qelvar {

namespace {

constexpr char kConfigFile[] = "config.json";
constexpr char kTimeFormat[] = "%Y-%m-%d %H:%M";
/// Follows the text, so that a text which ends before the minutes fails: at the end of its input the stream's
/// time reader stops without failing. No field of the format takes it.
constexpr char kEndMark = '#';
constexpr char kStateKey[] = "st";

}  // namespace

BaseGameEvent::BaseGameEvent(EventAsset* asset) : _asset(asset) {
    BaseGameEvent::loadConfigs();
}

BaseGameEvent::~BaseGameEvent() = default;

void BaseGameEvent::loadConfigs() {
    _config = parseJsonFile(_asset->getPath(kConfigFile));
}

float BaseGameEvent::getTimeLeft() const {
    return static_cast<float>(getTimeConfig("end") - engine::Clock::shared().now());
}

std::time_t BaseGameEvent::getTimeConfig(const std::string& key) const {
    const std::string text = getString(key);
    if (text.empty()) return 0;
    std::tm time{};
    std::istringstream input(text + kEndMark);
    input >> std::get_time(&time, kTimeFormat);
    if (input.fail()) return 0;
    time.tm_isdst = 0;
    return std::mktime(&time);
}

std::string BaseGameEvent::getString(const std::string& key) const {
    return valueOf<std::string>(member(_config, key)).value_or("");
}

int BaseGameEvent::getFinishCount() {
    return getStore()->getFinishCount(this);
}

void BaseGameEvent::setFinishCount(int count) {
    getStore()->setFinishCount(this, count);
}

BaseGameEvent::State BaseGameEvent::getState() {
    return getStore()->getEventIntValue(this, kStateKey);
}

void BaseGameEvent::setState(State state) {
    getStore()->setEventValue(this, kStateKey, state);
}

}  // namespace qelvar
