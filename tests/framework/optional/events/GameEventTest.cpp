/*
 * Checks how an event reads its "config.json" and how an achievement reads its JSON. Each event
 * gets a ready package whose configuration is written straight to the disk, so no server or
 * download takes part. The common rule is that a missing, malformed or wrongly typed value reads
 * as zero or as an empty text.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "server/Disk.h"
#include "tests/framework/optional/events/EventsTest.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;

// Goes through the machine's own time zone, so the expected values hold wherever the tests run.
// `tm` counts years from 1900 and months from 0: May 2024 is 124 and 4.
std::time_t localTime(int year, int month, int day, int hour, int minute) {
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    return std::mktime(&time);
}

class GameEventTest : public EventsTest {
protected:
    /// An event whose package holds this "config.json", unless it is empty.
    RefPtr<TestEvent> eventWith(const std::string& configText) {
        const auto asset = makeRef<EventAsset>();
        // A new id means a new folder, so no event reads the configuration of an earlier one.
        asset->id = ++_lastId;
        asset->st = EventAsset::Ready;
        // An empty text writes no file at all, which gives the case of a missing configuration.
        if (!configText.empty()) server::replaceFile(asset->getPath("config.json"), configText);
        return makeRef<TestEvent>(asset, &store);
    }

    // Lives in the fixture because the events point to it and must not outlive it.
    TestStore store;

private:
    int _lastId = 0;
};

TEST_F(GameEventTest, TimesAreReadAsLocalTimeToTheMinuteAndAnythingElseIsZero) {
    const std::time_t start = localTime(2024, 5, 1, 10, 30);
    // Seconds are accepted but dropped, so 10:30:45 equals 10:30. Single digits and a doubled
    // space are fine. A missing minute, month 13, hour 25, a "T" in place of the space, and values
    // that are not text all give 0. The values are `Json` so that a number and null can stand
    // among them.
    const struct {
        Json value;
        std::time_t time;
    } cases[] = {
        {"2024-05-01 10:30", start},
        {"2024-05-01 10:30:45", start},
        {"2024-05-01  10:30", start},
        {"2024-5-1 9:05", localTime(2024, 5, 1, 9, 5)},
        {"2024-05-01", 0},
        {"2024-05-01 10", 0},
        {"2024-05-01 10:", 0},
        {"2024-13-01 10:00", 0},
        {"2024-05-01 25:00", 0},
        {"2024-05-01T10:30", 0},
        {"", 0},
        {1714559400, 0},
        {nullptr, 0},
    };
    for (const auto& [value, time] : cases) {
        const auto event = eventWith(Json{{"start", value}, {"end", value}}.dump());
        EXPECT_EQ(event->getStartTime(), time) << value;
        EXPECT_EQ(event->getEndTime(), time) << value;
    }
}

TEST_F(GameEventTest, TheConfigurationGivesTextsAndTheTimeLeft) {
    const auto event = eventWith(R"({"title": "Spring", "count": 3, "end": "2030-01-01 00:00"})");
    EXPECT_EQ(event->getString("title"), "Spring");
    // A number is not turned into text: it reads like a missing key.
    EXPECT_EQ(event->getString("count"), "");
    EXPECT_EQ(event->getString("missing"), "");
    // The comparison is exact, so it needs both readings of the clock to be the same.
    EXPECT_EQ(event->getTimeLeft(), static_cast<float>(localTime(2030, 1, 1, 0, 0) - Clock::shared().now()));

    const auto noEnd = eventWith(R"({"start": "2024-05-01 10:30"})");
    EXPECT_EQ(noEnd->getEndTime(), 0);
    // Without an end the time left is 0 minus now, a large negative number and not zero.
    EXPECT_EQ(noEnd->getTimeLeft(), -static_cast<float>(Clock::shared().now()));
}

TEST_F(GameEventTest, AMissingOrBrokenConfigurationReadsAsEmpty) {
    const auto missing = eventWith("");
    EXPECT_EQ(missing->getStartTime(), 0);
    EXPECT_EQ(missing->getString("title"), "");
    // A package without a configuration is no error, unlike the broken one below, which is logged
    // with its path.
    EXPECT_TRUE(log.takeErrors().empty());

    // JSON allows no comments, so the whole text is refused and even the title before the comment
    // is lost.
    const auto broken = eventWith(R"({"title": "Spring", // comment
    })");
    EXPECT_EQ(broken->getString("title"), "");
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre(testing::HasSubstr(
                                      "Fail to parse: " + broken->getAsset()->getPath("config.json"))));
}

TEST_F(GameEventTest, AnAchievementReadsItsKeysAndZeroForWhatItLacks) {
    // The time does not fit into 32 bits, so it shows that the full 64 are kept.
    const auto full = TestAchv::reached(12, "Spring", 1714559400123, 3);
    EXPECT_EQ(full->getEventId(), 12);
    EXPECT_EQ(full->getEventName(), "Spring");
    EXPECT_EQ(full->getAchvTime(), 1714559400123);
    EXPECT_EQ(full->toJson()["stars"], 3);

    // The keys are spelled out here, not taken from the constants, so a change to a constant would
    // show.
    const auto partial = makeRef<TestAchv>(Json{{"evt_id", 5}, {"achv_time", 99}});
    EXPECT_EQ(partial->getEventName(), "");
    EXPECT_EQ(partial->getEventId(), 5);
    EXPECT_EQ(partial->getAchvTime(), 99);

    // Each key is there with the wrong type. Even "5" is not converted to 5.
    const auto wrong = makeRef<TestAchv>(Json{{"evt_id", "5"}, {"evt_name", 7}, {"achv_time", "late"}});
    EXPECT_EQ(wrong->getEventId(), 0);
    EXPECT_EQ(wrong->getEventName(), "");
    EXPECT_EQ(wrong->getAchvTime(), 0);
}

}  // namespace
}  // namespace tests
