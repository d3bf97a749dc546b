/*
 * Plays generated tones through the real audio code and measures what comes out. Music and effects
 * have different pitches, so the level of each can be read from the mixed recording. Time is
 * counted in recorded frames and not by the wall clock, which makes the tests independent of how
 * fast the driver writes. The tests for bad files and a lacking sound card need no recording and
 * check ids, logs and the observer instead.
 */
#include <lame/lame.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int kRate = 44'100;
// Two channels of 16 bits, so 4 bytes a frame.
constexpr int kFrameBytes = 2 * sizeof(int16_t);
constexpr double kToneLevel = 8000;
// In hertz.
constexpr int kLow = 400;
// Both pitches fit a whole number of cycles into the window of a twentieth of a second, 20 and 75,
// so neither leaks into the other's level.
constexpr int kHigh = 1500;

double phaseAt(size_t sample, int hertz, int rate) {
    return 2 * std::numbers::pi * hertz * static_cast<double>(sample) / rate;
}

/// In mono and at half the card's rate, so that it has to be converted.
Bytes mp3Tone(int hertz, double seconds) {
    constexpr int kFileRate = kRate / 2;
    std::vector<short> samples(static_cast<size_t>(seconds * kFileRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<short>(kToneLevel * std::sin(phaseAt(i, hertz, kFileRate)));
    }
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), kFileRate);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_brate(encoder.get(), 96);
    lame_set_bWriteVbrTag(encoder.get(), 0);
    lame_init_params(encoder.get());

    // Generous room for the encoder, whose output for a short input can be larger than the samples
    // themselves.
    Bytes mp3(samples.size() * 2 + 16'384);
    const int room = static_cast<int>(mp3.size());
    int size = lame_encode_buffer(encoder.get(), samples.data(), nullptr, static_cast<int>(samples.size()),
                                  mp3.data(), room);
    // The encoder holds back its last samples until it is flushed; without this the end of the
    // tone would be missing.
    size += lame_encode_flush(encoder.get(), mp3.data() + size, room - size);
    mp3.resize(size);
    return mp3;
}

/// SDL's "disk" driver stands in for the sound card, and the tests listen to the file that it writes.
class AudioTest : public tests::EngineTest {
protected:
    AudioTest() {
        writeAsset("short.mp3", mp3Tone(kHigh, 0.5));
        // SDL reads these variables when it opens the device, so they have to be set before
        // `useDriver` restarts the engine.
        setenv("SDL_DISKAUDIOFILE", _output.c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "2", true);
    }

    void useDriver(const char* name) {
        setenv("SDL_AUDIODRIVER", name, true);
        // The restart is what makes the engine pick up both the driver and this setting.
        config.silent = false;
        restartEngine();
    }

    size_t framesPlayed() const { return std::filesystem::file_size(_output) / kFrameBytes; }

    /// Lets the card play for this long by its own count.
    void letPlay(double seconds) const {
        // For 0.2 seconds this waits until the file has grown by 8820 frames. It would not return
        // with a driver that writes no file.
        const size_t end = framesPlayed() + static_cast<size_t>(seconds * kRate);
        while (framesPlayed() < end) std::this_thread::yield();
    }

    /// How loud a tone was in the loudest twentieth of a second between two frames; 1 is as in its file.
    double levelBetween(size_t first, size_t end, int hertz) const {
        constexpr size_t kWindow = kRate / 20;
        std::ifstream file(_output, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(first * kFrameBytes));
        std::vector<int16_t> stereo(2 * kWindow);
        double loudest = 0;
        // A remainder shorter than a window is left out, so a range of less than 2205 frames
        // yields 0.
        for (size_t frame = first; frame + kWindow <= end; frame += kWindow) {
            file.read(reinterpret_cast<char*>(stereo.data()), kWindow * kFrameBytes);
            std::complex<double> sum;
            for (size_t i = 0; i < kWindow; ++i) {
                // Multiplies the left channel by a rotating unit vector. The length of the sum
                // does not depend on where in its cycle the tone began.
                sum += std::polar(1.0, phaseAt(i, hertz, kRate)) * static_cast<double>(stereo[2 * i]);
            }
            // A sine of height A over N samples sums to A * N / 2, so doubling and dividing by N
            // gives A, and dividing by the tone's level gives 1 for an unchanged tone. Taking the
            // loudest window hides a short gap where a loop starts over.
            loudest = std::max(loudest, 2 * std::abs(sum) / kWindow / kToneLevel);
        }
        return loudest;
    }

    /// The levels of the low and the high tone, once what was mixed before has come out.
    Vec2 listen() const {
        // Leaves out what was already mixed before the last change; the next 0.3 seconds give at
        // least six windows.
        letPlay(0.2);
        const size_t first = framesPlayed();
        letPlay(0.3);
        const size_t end = framesPlayed();
        return Vec2(levelBetween(first, end, kLow), levelBetween(first, end, kHigh));
    }

    static testing::Matcher<Vec2> hasLevels(float low, float high) {
        return tests::isNear({low, high}, 0.1f);
    }

private:
    // Initialized before the constructor's body runs, which already passes the path to SDL.
    const std::string _output = folder.path() + "output.raw";
};

}  // namespace

TEST_F(AudioTest, MusicAndAnEffectLoopTogetherAndPauseAsAWhole) {
    useDriver("disk");
    const std::string music = Files::shared().writablePath() + "music.mp3";
    Files::shared().write(music, mp3Tone(kLow, 11));
    Audio& audio = Audio::shared();
    const AudioId musicId = audio.play(music, true, 0.5f);
    const AudioId effectId = audio.play("short.mp3", true);
    // Longer than the music's 11 seconds, so it has to have started again to be heard.
    letPlay(12);
    EXPECT_THAT(listen(), hasLevels(0.5f, 1));

    audio.pauseAll();
    EXPECT_THAT(listen(), hasLevels(0, 0));
    audio.resumeAll();
    EXPECT_THAT(listen(), hasLevels(0.5f, 1));

    audio.stop(musicId);
    EXPECT_THAT(listen(), hasLevels(0, 1));
    audio.play(music, true);
    // The id is that of the stopped music and must not touch the new playback, which is heard at
    // full level below.
    audio.stop(musicId);
    audio.stop(effectId);
    EXPECT_THAT(listen(), hasLevels(1, 0));
}

TEST_F(AudioTest, APreloadedEffectPlaysOnceAndItsIdThenStopsNothing) {
    useDriver("disk");
    Audio& audio = Audio::shared();
    audio.preload("short.mp3");
    // Overwritten after the preload, so the effect can be heard only if the decoded sound was
    // kept.
    writeAsset("short.mp3", "not read again");
    const AudioId over = audio.play("short.mp3", false, 0.5f);
    letPlay(1);
    // Measured from the very start, because the effect lasts just half a second and may begin
    // anywhere in the recording.
    EXPECT_NEAR(levelBetween(0, framesPlayed(), kHigh), 0.5, 0.1);
    EXPECT_THAT(listen(), hasLevels(0, 0));

    audio.play("short.mp3", true);
    // The finished effect's id must not stop the one that has started since.
    audio.stop(over);
    EXPECT_THAT(listen(), hasLevels(0, 1));
}

TEST_F(AudioTest, ABadFileIsLoggedOnceAndTriedAgain) {
    useDriver("dummy");
    writeAsset("empty.mp3", "");
    writeAsset("garbage.mp3", "no sound in here");
    writeAsset("tagged.mp3", "ID3 and then no sound in here");
    writeAsset("cut.mp3", ByteView(mp3Tone(kLow, 0.1)).first(20));
    for (const char* path : {"missing.mp3", "empty.mp3", "garbage.mp3", "tagged.mp3", "cut.mp3"}) {
        Audio::shared().preload(path);
        EXPECT_EQ(Audio::shared().play(path), kNoAudio);
        // Exactly one error for the two calls: `play` fails as well but does not log the same file
        // a second time.
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(path)));
    }
    writeAsset("missing.mp3", mp3Tone(kLow, 0.1));
    // A failure is not remembered for good: once the file is there, it plays.
    EXPECT_NE(Audio::shared().play("missing.mp3"), kNoAudio);
}

TEST_F(AudioTest, WithNoSoundCardItPlaysOnInSilence) {
    // No driver has this name, so the device cannot be opened.
    useDriver("no such driver");
    Audio& audio = Audio::shared();
    std::vector<std::string> heard;
    audio.setObserver([&](const std::string& path) { heard.push_back(path); });
    audio.preload("short.mp3");
    const AudioId first = audio.play("short.mp3");
    EXPECT_NE(first, kNoAudio);
    // Even unheard playbacks get ids of their own, so callers need no special case.
    EXPECT_THAT(audio.play("short.mp3"), testing::AllOf(testing::Ne(first), testing::Ne(kNoAudio)));
    audio.pauseAll();
    audio.resumeAll();
    audio.stop(first);
    // The observer hears of the two plays and not of the preload.
    EXPECT_THAT(heard, ElementsAre("short.mp3", "short.mp3"));
}
