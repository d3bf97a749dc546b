/*
 * Steps the challenge footer by hand and checks its timer bar, clock animation, alarm sound and
 * time label. showFooter builds a game from a small level and a challenge record and hangs the
 * footer in the scene; tick then advances both, and the small readers look up what the footer's
 * child nodes show. Played sounds come in through an observer on the shared audio object and pile
 * up in a list. showFooter has to run before tick or the readers, since it sets the game and the
 * footer they go through.
 */
#include "Classes/challenge/ChallengeGameFooter.h"
#include "Classes/game/footer/FooterTimer.h"
#include "Classes/model/challenge/ChallengeCollection.h"
#include "Classes/model/challenge/ChallengePuzzleData.h"
#include "Classes/model/levels/PuzzleData.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/util/Dates.h"
#include "framework/widgets/QelvarProgressTimer.h"
#include "tests/support/AssetsTest.h"
#include "tests/support/Levels.h"
#include "tests/support/SilentJava.h"

namespace {

using namespace engine;
using qelvar::findChildById;

constexpr Color kGreen{22, 219, 55};
constexpr Color kOrange{255, 144, 25};
constexpr Color kRed{255, 25, 74};

struct ChallengeFooterTest : tests::WithSilentJava, tests::AssetsTest {
    ChallengeFooterTest() {
        SpriteFrameCache::shared().addSheetFile("res/challenge.plist");
        level = makeRef<PuzzleData>();
        level->load(tests::TinyLevel().write(Files::shared().writablePath() + "level.zip"));
        Audio::shared().setObserver([this](const std::string& path) { sounds.push_back(path); });
    }
    // The observer captured this, so it is taken away before the list goes; a later sound would
    // otherwise write into a destroyed fixture.
    ~ChallengeFooterTest() override { Audio::shared().setObserver({}); }

    void showFooter(int countdown, float elapsed = 0) {
        auto record = makeRef<ChallengePuzzleData>();
        record->countdown = countdown;
        record->requiredCount = 3;
        record->treasures = level->treasures;
        game = GameData::load(level, record.get());
        game->elapsed = elapsed;
        footer = qelvar::make<ChallengeGameFooter>(scene, game.get());
        // When this fails it leaves only the helper, not the test that called it.
        ASSERT_TRUE(footer);
    }

    /// One tick of the challenge scene.
    void tick(float seconds) {
        // The game moves first, so that the footer sees the time of this tick and not of the one
        // before.
        game->update(seconds);
        footer->update(seconds);
    }

    const Node& timer() const {
        for (Node* child : footer->children())
            if (auto* timer = dynamic_cast<FooterTimer*>(child)) return *timer;
        // The method returns a reference and so cannot answer with null; a missing timer ends the
        // test here.
        throw std::runtime_error("no timer");
    }
    qelvar::QelvarProgressTimer* firstTimer() const {
        for (Node* child : timer().children())
            if (auto* timer = dynamic_cast<qelvar::QelvarProgressTimer*>(child)) return timer;
        return nullptr;
    }
    std::string clockAnimation() const {
        const auto* clock = findChildById<qelvar::SpineAnimation>(footer, "clock");
        return clock->skeleton()->track(1)->animationName();
    }
    std::string timeText() const {
        // A label with a slash is a count such as "0/3", so the first one without a slash is taken
        // as the time. An empty string means that there was none.
        for (Node* child : timer().children())
            if (auto* label = dynamic_cast<Label*>(child);
                label && label->text().find('/') == std::string::npos)
                return label->text();
        return {};
    }
    int alarms() const {
        return static_cast<int>(std::ranges::count(sounds, std::string("sfx/event_task/alarm_over.mp3")));
    }

    RefPtr<PuzzleData> level;
    RefPtr<GameData> game;
    ChallengeGameFooter* footer = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(ChallengeFooterTest, BeforeTheFirstTickTheBarIsFullAndTheLabelShowsTheWholeCountdown) {
    // Fifty seconds have already gone, yet the footer shows all ninety until its first update.
    showFooter(90, 50);
    EXPECT_EQ(firstTimer()->percentage(), 100);
    EXPECT_EQ(firstTimer()->color(), kGreen);
    EXPECT_EQ(timeText(), qelvar::formatDuration(90));
    EXPECT_EQ(clockAnimation(), "clock_loop");
}

/// Each case runs ticks of these lengths from the start of a countdown.
struct CueCase {
    int countdown;
    std::vector<float> ticks;
    Color color;
    const char* clock;
    int alarms;
    int label;
};

TEST_F(ChallengeFooterTest, TheBarChangesColourAsTheTimeLeftCrossesItsMarks) {
    const CueCase cases[] = {
        {90, {59.9f}, kGreen, "clock_loop", 0, 30},
        {90, {60.5f}, kOrange, "clock_loop", 0, 29},
        {90, {60.5f, 19.6f}, kRed, "clock_jump", 0, 9},
        // A jump over two marks gives only the first cue; the second never comes.
        {90, {85}, kOrange, "clock_loop", 0, 5},
        {90, {85, 3}, kOrange, "clock_loop", 1, 2},
        // Thirty seconds or less never turn orange.
        {30, {20.5f}, kRed, "clock_jump", 0, 9},
        {30, {20.5f, 8, 5}, kRed, "clock_jump", 1, 0},
    };
    for (const CueCase& each : cases) {
        SCOPED_TRACE(testing::Message() << each.countdown << " s, " << each.ticks.size() << " ticks");
        // Alarms are counted per case, and the last case's footer leaves the scene before the next
        // one is made.
        sounds.clear();
        if (footer) footer->removeFromParent();
        showFooter(each.countdown);
        for (float seconds : each.ticks) tick(seconds);
        EXPECT_EQ(firstTimer()->color(), each.color);
        EXPECT_EQ(clockAnimation(), each.clock);
        EXPECT_EQ(alarms(), each.alarms);
        EXPECT_EQ(timeText(), qelvar::formatDuration(each.label));
    }
}

TEST_F(ChallengeFooterTest, ARunOutClockIsEmptyAndAReviveSetsItGoingAgain) {
    showFooter(30);
    // Five seconds are left after this tick, and the next takes ten. The time stops at zero and
    // does not go below it.
    tick(25);
    tick(10);
    EXPECT_EQ(timeText(), qelvar::formatDuration(0));
    EXPECT_EQ(firstTimer()->percentage(), 0);
    ASSERT_TRUE(game->isTimeout());

    game->revive();
    footer->onGameRevive();
    // The revived clock has 25 seconds, which is under the thirty mark, so it is orange from the
    // start.
    EXPECT_EQ(firstTimer()->color(), kOrange);
    EXPECT_EQ(clockAnimation(), "clock_loop");
    EXPECT_EQ(footer->getTimeLeft(), 25);
    EXPECT_EQ(timeText(), qelvar::formatDuration(0)) << "the numbers follow at the next tick";

    // 25 - 0.1 = 24.9 reads as 24. The later tick of twenty seconds leaves 4.9 and so crosses the
    // ten mark.
    tick(0.1f);
    EXPECT_EQ(timeText(), qelvar::formatDuration(24));
    // Crossing ten seconds again brings the red and the jumping clock once more.
    tick(20);
    EXPECT_EQ(firstTimer()->color(), kRed);
    EXPECT_EQ(clockAnimation(), "clock_jump");
}

}  // namespace
