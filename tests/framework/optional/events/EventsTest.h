#pragma once

#include <string>
#include <vector>

#include "framework/optional/events/BaseEventStore.h"
#include "framework/optional/events/EventAssetManager.h"
#include "tests/support/OnlineTest.h"

namespace tests {

class TestStore;

/// A game's event, as small as one can be.
class TestEvent final : public qelvar::BaseGameEvent {
public:
    TestEvent(qelvar::EventAsset* asset, TestStore* store);
    qelvar::BaseEventStore* getStore() override;

private:
    TestStore* _store;
};

class TestAchv final : public qelvar::BaseEventAchv {
public:
    using BaseEventAchv::BaseEventAchv;
    /// With a key of the game's own.
    static engine::RefPtr<TestAchv> reached(int eventId, const std::string& eventName, int64_t time,
                                            int stars);
};

class TestStore final : public qelvar::BaseEventStore {
public:
    engine::RefPtr<qelvar::BaseGameEvent> makeEvent(qelvar::EventAsset* asset) override;
    engine::RefPtr<qelvar::BaseEventAchv> makeAchv(const Json& json) override;

    int eventsMade = 0;
    /// Makes `makeEvent` give null.
    bool refusesEvents = false;
};

/// A store of events on the local server: "/activities.json" and a zip for each event.
class EventsTest : public OnlineTest {
protected:
    /// Puts the package on the server and announces it, or withdraws it when `enable` is 0; gives its
    /// address.
    std::string publishEvent(int id, const ZipEntries& files, int enable = 1);
    /// Puts a zip on the server without announcing it.
    std::string publishZip(int id, const std::string& zip, const std::string& suffix = "");
    void announce(int id, const std::string& url, int enable = 1);
    /// Asks the server, and lets every download and unpacking finish.
    void checkAndSettle();

    /// The parameters of the analytics events of that name so far.
    std::vector<Json> reported(const std::string& name);

    std::vector<Json> listFile();

    static qelvar::EventAssetManager& manager() { return qelvar::EventAssetManager::shared(); }

    const std::string cacheFolder = config.writableFolder + "event_cache/";

private:
    std::vector<Json> _activities;
};

}  // namespace tests
