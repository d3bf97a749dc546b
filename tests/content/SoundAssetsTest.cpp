/*
 * Plays each sound effect and the music with a dummy sound card, and compares the paths that the
 * audio engine reports with the built sound files.
 */
#include <set>

#include "Classes/ui/Sounds.h"
#include "engine/audio/Audio.h"
#include "tests/support/AssetsTest.h"

namespace tests {
namespace {

using SoundAssetsTest = AssetsTest;

TEST_F(SoundAssetsTest, TheGamePlaysEverySoundThatIsBuiltAndMissesNone) {
    // With no sound card nothing would be decoded.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    config.silent = false;
    restartEngine();
    std::set<std::string> played;
    engine::Audio::shared().setObserver([&](const std::string& path) { played.insert(path); });

    // The loop relies on EVENT_COIN_CRASH being the last effect: one declared after it would go
    // unplayed.
    for (int type = 0; type <= static_cast<int>(Sounds::EffectType::EVENT_COIN_CRASH); ++type) {
        Sounds::playEffect(static_cast<Sounds::EffectType>(type));
    }
    Sounds::playBackgroundMusic();

    EXPECT_THAT(log.takeErrors(), testing::IsEmpty());
    EXPECT_THAT(played, testing::ElementsAreArray(findAssets("sfx", ".mp3")));
}

}  // namespace
}  // namespace tests
