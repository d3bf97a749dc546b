/*
 * Checks which sounds and vibrations get through under the player's settings, and that the
 * settings themselves last. An observer on the audio engine lists each file that starts, and a
 * Java part that takes the place of the vibrator lists the arguments it is sent. The assets hold
 * just a few bytes, since only the start of a file is observed.
 */
#include <climits>

#include "Classes/model/player/Settings.h"
#include "Classes/ui/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/java/JavaPart.h"
#include "framework/AppHooks.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kClick[] = "sfx/common/click.mp3";
constexpr char kMusic[] = "sfx/common/game_bg.mp3";

struct Vibrator : JavaPart {
    std::optional<JavaValue> call(const JavaCall& call) override {
        pulses.emplace_back(call.arguments.begin(), call.arguments.end());
        return JavaValue();
    }

    std::vector<std::vector<JavaValue>> pulses;
};

struct SoundsTest : tests::EngineTest {
    SoundsTest() {
        for (const char* file : {kClick, kMusic, "pack.mp3"}) writeAsset(file, "ID3");
        Audio::shared().setObserver([this](const std::string& path) { played.push_back(path); });
    }

    static void useEverything() {
        qelvar::app::playClickSound();
        Sounds::playEffect("pack.mp3");
        Sounds::playBackgroundMusic();
        Sounds::vibrate();
    }

    std::vector<std::string> played;
    Vibrator vibrator;
    // Declared after `vibrator`, so it is built later and destroyed earlier than the part it
    // refers to.
    JavaLink link{vibrator};
};

TEST_F(SoundsTest, EachSwitchIsReadAtEveryCall) {
    Settings::set(Settings::kMusicOn, false);
    Settings::set(Settings::kVibrateOn, false);
    useEverything();
    EXPECT_THAT(std::exchange(played, {}), ElementsAre(kClick, "pack.mp3"));
    EXPECT_THAT(vibrator.pulses, IsEmpty());

    // Clearing the data brings back the defaults, with all three switches on. The music can start
    // now because it was kept from starting in the first round; music that is already on would not
    // be reported again.
    Settings::clearData();
    Settings::set(Settings::kSoundOn, false);
    useEverything();
    EXPECT_THAT(played, ElementsAre(kMusic));
    EXPECT_THAT(vibrator.pulses, ElementsAre(ElementsAre(JavaValue(int64_t{80}), JavaValue(150))));
}

TEST_F(SoundsTest, TheMusicStartsAgainOnlyAfterItWasStopped) {
    Sounds::playBackgroundMusic();
    Sounds::onEnterBackground();
    Sounds::onEnterForeground();
    Sounds::playBackgroundMusic();
    // Coming back from the background resumes the music without a new start, and a second request
    // changes nothing while it is on.
    EXPECT_THAT(played, ElementsAre(kMusic));

    Sounds::stopBackgroundMusic();
    Sounds::playBackgroundMusic();
    EXPECT_THAT(played, ElementsAre(kMusic, kMusic));
}

TEST_F(SoundsTest, OnlyTheEffectsOfTheMainGameAreLoadedAhead) {
    Sounds::preloadEffects();
    const std::vector<std::string> missing = log.takeErrors();
    // Stops the test here if the list is empty, as back() needs an element.
    ASSERT_EQ(missing.size(), 28u) << "all but the click";
    EXPECT_THAT(missing.back(), HasSubstr("sfx/tool/magnify_use.mp3"));
}

using SettingsTest = tests::EngineTest;

TEST_F(SettingsTest, ValuesKeepTheirTypeOverARestartAndCountsDoNotWrap) {
    Settings::set(Settings::kFirstInstallVersion, "1.2");
    Settings::incr(Settings::kLoginDays, 2);
    Settings::incr(Settings::kLoginDays, 3);
    // One below the limit, so adding 60 must stop at INT_MAX and not turn negative.
    Settings::set(Settings::kAccumulateTime, INT_MAX - 1);
    Settings::incr(Settings::kAccumulateTime, 60);

    restartEngine();
    EXPECT_EQ(Settings::getString(Settings::kFirstInstallVersion), "1.2");
    EXPECT_EQ(Settings::getInt(Settings::kLoginDays, 0), 5);
    EXPECT_EQ(Settings::getInt(Settings::kAccumulateTime, 0), INT_MAX);
}

}  // namespace
