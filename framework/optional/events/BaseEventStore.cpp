/*
 * Keeps event values in one JSON object in memory and writes it out whole after each change, while
 * achievements go to a file of their own, one line each. The constructor loads the values at once,
 * so later reads need no file. File writes and achievement reads are queued on the IoWorker, with
 * their paths and data prepared beforehand on the calling thread. The active event is made lazily
 * from the first ready asset and dropped when that asset is marked Removed.
 */
#include "framework/optional/events/BaseEventStore.h"

#include <algorithm>
#include <fstream>

#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "framework/optional/events/EventAssetManager.h"
#include "framework/optional/events/EventJson.h"
#include "framework/text/Split.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr char kStatesFile[] = "event_states";
constexpr char kAchievementsFile[] = "event_achv";

std::string writablePath(const char* name) {
    return Files::shared().writablePath() + name;
}

/// Whether the file is missing or empty, or its last line is whole.
bool endsWithWholeLine(const std::string& path) {
    // Opened at the end, so tellg gives the size, and the empty case returns before the seek to
    // the last byte.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() <= 0) return true;
    file.seekg(-1, std::ios::end);
    return file.get() == '\n';
}

}  // namespace

BaseEventStore::BaseEventStore() {
    loadStates();
}

BaseEventStore::~BaseEventStore() = default;

// ---- The active event

BaseGameEvent* BaseEventStore::getActiveEvent() {
    if (_activeEvent && _activeEvent->getAsset()->st != EventAsset::Removed) return _activeEvent;
    _activeEvent = nullptr;
    EventAsset* asset = EventAssetManager::shared().getFirstAsset();
    if (!asset) return nullptr;
    // If makeEvent returns null, nothing is cached and the next call tries again.
    _activeEvent = makeEvent(asset);
    return _activeEvent;
}

void BaseEventStore::removeEvent(BaseGameEvent* event) {
    // Holds the event to the end of the function, since clearing _activeEvent may drop the last
    // other reference.
    const RefPtr<BaseGameEvent> removed = event;
    // The state is stored under the event's id, so it outlives the asset record that goes next.
    removed->setState(BaseGameEvent::REMOVED);
    EventAssetManager::shared().removeAsset(removed->getAsset());
    if (_activeEvent == removed) _activeEvent = nullptr;
}

// ---- Values

int BaseEventStore::getEventIntValue(BaseGameEvent* event, const std::string& key) {
    // An event that is asked about has an entry from now on, if only a null one.
    const Json& entry = _states[std::to_string(event->getId())];
    return integerOrFlag(member(entry, key));
}

void BaseEventStore::setEventValue(BaseGameEvent* event, const std::string& key, int value) {
    Json& entry = _states[std::to_string(event->getId())];
    // The entry is null when it is new or was only asked about. For event 7, storing 3 under "fc"
    // gives {"7": {"fc": 3}}.
    if (!entry.is_object()) entry = Json::object();
    entry[key] = value;
    saveStates();
}

void BaseEventStore::loadStates() {
    // After the first load this is an object, even if the file was missing, so a repeated call
    // keeps the values in memory.
    if (!_states.is_null()) return;
    _states = parseMsgPackFile(writablePath(kStatesFile));
    if (!_states.is_object()) _states = Json::object();
}

void BaseEventStore::saveStates() {
    // The captures are evaluated here, so the worker writes a snapshot and does not touch _states
    // while the engine thread may change it.
    IoWorker::shared().enqueue([path = writablePath(kStatesFile), bytes = toMsgPack(_states)] {
        Files::shared().write(path, bytes);
    });
}

// ---- Achievements

void BaseEventStore::saveAchv(const BaseEventAchv* achievement) {
    std::string line = toJsonText(achievement->toJson());
    // One record must stay one line. JSON escapes newlines inside strings, so this removes only
    // layout.
    std::erase(line, '\n');
    line += '\n';
    IoWorker::shared().enqueue([path = writablePath(kAchievementsFile), line = std::move(line)] {
        // A line that a broken-off write left unfinished must not swallow this one.
        const std::string text = endsWithWholeLine(path) ? line : '\n' + line;
        Files::shared().append(path, asBytes(text));
    });
}

void BaseEventStore::loadAchvs(AchievementsCallback callback) {
    const std::string path = writablePath(kAchievementsFile);
    if (!callback) {
        // Without a callback the lines are still read and passed to makeAchv, but the results are
        // dropped.
        IoWorker::shared().enqueue([this, path] { readAchvs(path); });
        return;
    }
    IoWorker::shared().enqueueForResult(
        [this, path] { return readAchvs(path); },
        [callback = std::move(callback)](const Achievements& achievements) { callback(achievements); });
}

BaseEventStore::Achievements BaseEventStore::readAchvs(const std::string& path) {
    Achievements achievements;
    const std::string text = Files::shared().readText(path).value_or("");
    for (const std::string& line : split(text, '\n')) {
        const Json json = parseJsonQuietly(line);
        // A line that yields no JSON costs only itself; the lines after it are still read.
        if (json.is_null()) continue;
        if (RefPtr<BaseEventAchv> achievement = makeAchv(json))
            achievements.push_back(std::move(achievement));
    }
    return achievements;
}

RefPtr<BaseEventAchv> BaseEventStore::makeAchv(const Json&) {
    return nullptr;
}

}  // namespace qelvar
