/*
 * Helpers that play the server's side of an event and read back what the game's side did.
 * `publishEvent` zips the files, puts the zip on the server and announces its address, while the
 * smaller steps can be used alone for a damaged zip or a missing one. `checkAndSettle` then lets
 * the manager act on the list, and `reported` and `listFile` show the outcome.
 */
#include "tests/framework/optional/events/EventsTest.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tests {

using namespace engine;
using namespace qelvar;

// The store is kept as a plain pointer, so it has to outlive its events.
TestEvent::TestEvent(EventAsset* asset, TestStore* store) : BaseGameEvent(asset), _store(store) {}

BaseEventStore* TestEvent::getStore() {
    return _store;
}

// Goes through the same constructor from JSON that `makeAchv` uses for a loaded line.
RefPtr<TestAchv> TestAchv::reached(int eventId, const std::string& eventName, int64_t time, int stars) {
    return makeRef<TestAchv>(
        Json{{EVENT_ID, eventId}, {EVENT_NAME, eventName}, {ACHV_TIME, time}, {"stars", stars}});
}

RefPtr<BaseGameEvent> TestStore::makeEvent(EventAsset* asset) {
    // Counted before the refusal, so a refused try counts too.
    ++eventsMade;
    if (refusesEvents) return nullptr;
    return makeRef<TestEvent>(asset, this);
}

RefPtr<BaseEventAchv> TestStore::makeAchv(const Json& json) {
    return makeRef<TestAchv>(json);
}

std::string EventsTest::publishZip(int id, const std::string& zip, const std::string& suffix) {
    return publishFile("/files/events/" + std::to_string(id) + suffix + ".zip", zip);
}

std::string EventsTest::publishEvent(int id, const ZipEntries& files, int enable) {
    // The zip is there before the list names it, so a check never finds an address without its
    // file.
    const std::string url = publishZip(id, zipOf(files));
    announce(id, url, enable);
    return url;
}

void EventsTest::announce(int id, const std::string& url, int enable) {
    // One entry for each id: announcing again replaces the old entry and moves it to the end. With
    // 7 and 8 announced, another 7 gives 8, 7.
    std::erase_if(_activities, [id](const Json& each) { return each["id"] == id; });
    _activities.push_back(
        {{"id", id}, {"enable", enable}, {"name", "Event " + std::to_string(id)}, {"resource", url}});
    publishFile("/activities.json", Json{{"activities", _activities}}.dump());
}

void EventsTest::checkAndSettle() {
    manager().checkUpdate();
    // The reply and a small download take two of these frames; the rest are for the unpacking and
    // the saving of the list.
    runFrames(6);
}

// Each call carries the event's name and then its parameters as JSON text, which is parsed again
// here.
std::vector<Json> EventsTest::reported(const std::string& name) {
    std::vector<Json> params;
    for (const Json& call : javaCalls("onFirebaseEvent")) {
        if (call[0] == name) params.push_back(parseJson(call[1].get<std::string>()));
    }
    return params;
}

std::vector<Json> EventsTest::listFile() {
    const Json list = parseMsgPackFile(cacheFolder + "assets.json");
    // Before the first save the result is null, which counts as an empty list.
    return list.is_null() ? std::vector<Json>() : list["assets"].get<std::vector<Json>>();
}

}  // namespace tests
