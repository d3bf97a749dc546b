/*
 * Checks what a store keeps for the game: values for each event in "event_states", achievements in
 * "event_achv", and the one active event made from the first ready package. `TestStore` makes the
 * events and counts how often it is asked, which shows when the store reuses an event and when it
 * asks again. Saving and loading take frames, so the tests run some between a change and a look at
 * the disk. What outlives a run is checked with a second store after a restart.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Bytes.h"
#include "server/Disk.h"
#include "tests/framework/optional/events/EventsTest.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;
using testing::ElementsAre;
using testing::IsEmpty;

class EventStoreTest : public EventsTest {
protected:
    /// An event of the game's, as the store makes it, for a package that is on the disk but not listed.
    RefPtr<BaseGameEvent> eventOf(TestStore& store, int id) {
        // Built directly, so the store can be tested without a server or a download.
        const auto asset = makeRef<EventAsset>();
        asset->id = id;
        asset->st = EventAsset::Ready;
        return store.makeEvent(asset);
    }

    // Reads the disk anew at each call; the tests run a frame after a change before they look.
    Json statesFile() { return parseMsgPackFile(config.writableFolder + "event_states"); }

    // The result comes through a callback that writes to locals of this helper, so it has to
    // arrive within the two frames run here. `called` tells an empty result from a callback that
    // never came.
    BaseEventStore::Achievements loadAchievements(BaseEventStore& store) {
        BaseEventStore::Achievements loaded;
        bool called = false;
        store.loadAchvs([&](const BaseEventStore::Achievements& achievements) {
            loaded = achievements;
            called = true;
        });
        runFrames(2);
        EXPECT_TRUE(called);
        return loaded;
    }

    // Plain values in the same order, so that a matcher compares contents and prints them when it
    // fails.
    static std::vector<Json> jsonOf(const BaseEventStore::Achievements& achievements) {
        std::vector<Json> values;
        for (const auto& achievement : achievements) values.push_back(achievement->toJson());
        return values;
    }

    const std::string achievementsFile = config.writableFolder + "event_achv";
};

TEST_F(EventStoreTest, ValuesAreKeptByEventIdAndOutliveTheRun) {
    {
        // The block ends this store before the restart, so the later one can know the values only
        // from the disk.
        TestStore store;
        const auto event = eventOf(store, 12);
        EXPECT_EQ(event->getFinishCount(), 0);
        EXPECT_EQ(event->getState(), 0);
        event->setFinishCount(3);
        runFrames(1);
        // The event id becomes a text key, and the finish count is kept under "fc".
        EXPECT_EQ(statesFile(), (Json{{"12", {{"fc", 3}}}}));

        // Asking about another event gives it an entry, which the next save writes as nil.
        const auto other = eventOf(store, 13);
        EXPECT_EQ(store.getEventIntValue(other, "st"), 0);
        store.setEventValue(event, "level", 4);
        runFrames(1);
        EXPECT_EQ(statesFile(), (Json{{"12", {{"fc", 3}, {"level", 4}}}, {"13", nullptr}}));
    }
    restartEngine();
    TestStore store;
    const auto event = eventOf(store, 12);
    EXPECT_EQ(event->getFinishCount(), 3);
    EXPECT_EQ(store.getEventIntValue(event, "level"), 4);
    // The nil written for 13 must load as an event without values, not as an error.
    EXPECT_EQ(eventOf(store, 13)->getFinishCount(), 0);
}

TEST_F(EventStoreTest, AStatesFileThatCannotBeReadCountsAsEmpty) {
    // MessagePack never uses the byte 0xc1, so the parser gives up at the very start.
    server::replaceFile(config.writableFolder + "event_states", "\xc1 not MessagePack");
    TestStore store;
    const auto event = eventOf(store, 12);
    EXPECT_EQ(event->getFinishCount(), 0);
    event->setState(7);
    runFrames(1);
    // The next save replaces the unreadable contents with the new value alone.
    EXPECT_EQ(statesFile(), (Json{{"12", {{"st", 7}}}}));
}

TEST_F(EventStoreTest, TheActiveEventComesFromTheFirstReadyPackageUntilThatIsRemoved) {
    TestStore store;
    checkAndSettle();
    EXPECT_EQ(store.getActiveEvent(), nullptr);
    EXPECT_EQ(store.eventsMade, 0) << "with no package ready, no event is made";

    // 7 is announced before 8, which makes it the first ready package.
    publishEvent(7, {{"config.json", R"({"title": "Seven"})"}});
    publishEvent(8, {{"config.json", R"({"title": "Eight"})"}});
    checkAndSettle();
    BaseGameEvent* active = store.getActiveEvent();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->getId(), 7);
    EXPECT_EQ(active->getString("title"), "Seven");
    // Asking again gives the same object, and the count stays at 1. `active` is not used once the
    // package is withdrawn, since the store then lets its event go.
    EXPECT_EQ(store.getActiveEvent(), active);
    EXPECT_EQ(store.eventsMade, 1);

    // The server withdraws it: the store lets it go and takes the next.
    publishEvent(7, {{"config.json", "{}"}}, 0);
    checkAndSettle();
    BaseGameEvent* next = store.getActiveEvent();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getId(), 8);

    // The game ends it.
    const RefPtr<BaseGameEvent> ended = next;
    // Removing the event marks both it and its package and takes the package out of the manager.
    // The reference held here keeps the event readable after the store has dropped it.
    store.removeEvent(ended);
    EXPECT_EQ(ended->getState(), BaseGameEvent::REMOVED);
    EXPECT_EQ(ended->getAsset()->st, EventAsset::Removed);
    EXPECT_EQ(manager().findAssetById(8), nullptr);
    EXPECT_EQ(store.getActiveEvent(), nullptr);
    runFrames(1);
    // The removed state is saved under the event's id, although the event and its package are
    // gone.
    EXPECT_EQ(statesFile()["8"], (Json{{"st", BaseGameEvent::REMOVED}}));
}

TEST_F(EventStoreTest, AnEventThatTheGameDoesNotMakeIsAskedForAgain) {
    publishEvent(7, {{"config.json", "{}"}});
    checkAndSettle();
    TestStore store;
    store.refusesEvents = true;
    // A null event is not remembered as the answer. `makeEvent` counts before it refuses, so the
    // refused try and the successful one add up to 2.
    EXPECT_EQ(store.getActiveEvent(), nullptr);
    store.refusesEvents = false;
    ASSERT_NE(store.getActiveEvent(), nullptr);
    EXPECT_EQ(store.eventsMade, 2);
}

TEST_F(EventStoreTest, AchievementsAreAppendedAsLinesAndLoadedInTheirOrder) {
    TestStore store;
    store.saveAchv(TestAchv::reached(7, "Früh", 100, 3).get());
    store.saveAchv(TestAchv::reached(8, "Late\nnight", 200, 1).get());
    runFrames(1);
    // Each achievement is one line of JSON. The line break inside the name is written as an
    // escape, so it cannot split the record, and the keys come out in alphabetical order whatever
    // order they were given in.
    EXPECT_EQ(server::readFile(achievementsFile),
              "{\"achv_time\":100,\"evt_id\":7,\"evt_name\":\"Früh\",\"stars\":3}\n"
              "{\"achv_time\":200,\"evt_id\":8,\"evt_name\":\"Late\\nnight\",\"stars\":1}\n");
    EXPECT_THAT(jsonOf(loadAchievements(store)),
                ElementsAre(TestAchv::reached(7, "Früh", 100, 3)->toJson(),
                            TestAchv::reached(8, "Late\nnight", 200, 1)->toJson()));

    // The base class takes none of them.
    struct PlainStore final : BaseEventStore {
        RefPtr<BaseGameEvent> makeEvent(EventAsset*) override { return nullptr; }
    } plain;
    // Reads the same two lines as above. A store that does not override `makeAchv` gets an empty
    // list from them.
    EXPECT_THAT(loadAchievements(plain), IsEmpty());
}

TEST_F(EventStoreTest, ALineThatARunLeftUnfinishedIsSkippedAndTheNextOneStartsAfreshLine) {
    TestStore store;
    EXPECT_THAT(loadAchievements(store), IsEmpty()) << "there is no file yet";

    // Two whole records with an empty line between them, then one cut off in the middle of a key,
    // as when a run ends while writing.
    server::replaceFile(achievementsFile, "{\"evt_id\":1}\n\n{\"evt_id\":2}\n{\"evt_id\":3,\"evt_na");
    EXPECT_THAT(jsonOf(loadAchievements(store)), ElementsAre(Json{{"evt_id", 1}}, Json{{"evt_id", 2}}));

    // No frame is run between the save and the load; those run by `loadAchievements` must be
    // enough for both, in that order.
    store.saveAchv(TestAchv::reached(4, "Four", 400, 2).get());
    EXPECT_THAT(jsonOf(loadAchievements(store)), ElementsAre(Json{{"evt_id", 1}}, Json{{"evt_id", 2}},
                                                             TestAchv::reached(4, "Four", 400, 2)->toJson()));
    // The cut-off text stays, and a line break is put after it. Without that break the new record
    // would join the broken line and be lost with it.
    EXPECT_TRUE(
        server::readFile(achievementsFile)
            ->ends_with("\"evt_na\n{\"achv_time\":400,\"evt_id\":4,\"evt_name\":\"Four\",\"stars\":2}\n"));
}

}  // namespace
}  // namespace tests
