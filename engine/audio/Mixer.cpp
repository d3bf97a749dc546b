/*
 * Decodes sounds and plays them through SDL_mixer. `load` settles whether a sound becomes decoded
 * samples or a stream, and `play` sends the first to a free channel and the second to the single
 * music slot. Both note the playback's id, by which `stop` finds it again. The device is opened
 * before the constructor runs, and the destructor closes it.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
/// 23 ms: a tap is heard at once, and a busy machine still keeps up.
constexpr int kBufferFrames = 1024;
constexpr double kLongestShortSoundSeconds = 10;
/// More than a short sound takes at any bit rate. The length that a file claims may be false.
constexpr size_t kLargestShortSoundBytes = 512 << 10;

SDL_RWops* readerOf(const Bytes& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int mixerVolume(float volume) {
    // Halves round away from zero, and 0.5 gives 64 of 128. NaN fails the comparison and so
    // becomes 0.
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::fromDefaultDevice() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0) {
        return std::unique_ptr<Mixer>(new Mixer);
    }
    logInfo("Playing without sound: %s", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::Mixer() {
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannelCount);
}

Mixer::~Mixer() {
    // Chunks and music must be freed while the mixer is still open, so this comes before the calls
    // below.
    _sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::load(const std::string& name, Bytes mp3) {
    Sound sound{.mp3 = std::move(mp3)};
    // The stream keeps reading from the buffer of `sound.mp3`. Moving the `Sound` into the map
    // leaves that buffer at its address.
    sound.stream.reset(Mix_LoadMUSType_RW(readerOf(sound.mp3), MUS_MP3, SDL_TRUE));
    if (!sound.stream) return false;

    // At 320 kbit/s ten seconds take 400,000 bytes, well within the 524,288 allowed. An unknown
    // duration is reported as -1 and passes as short.
    if (sound.mp3.size() <= kLargestShortSoundBytes &&
        Mix_MusicDuration(sound.stream.get()) <= kLongestShortSoundSeconds) {
        sound.stream.reset();
        sound.samples.reset(Mix_LoadWAV_RW(readerOf(sound.mp3), SDL_TRUE));
        if (!sound.samples || sound.samples->alen == 0) return false;
        // The samples have memory of their own, and the stream that read these bytes is already
        // gone.
        sound.mp3 = Bytes();
    }
    _sounds.emplace(name, std::move(sound));
    return true;
}

void Mixer::play(const std::string& name, AudioId id, bool loop, float volume) {
    const Sound& sound = _sounds.at(name);
    const int repeats = loop ? -1 : 0;
    if (sound.stream) {
        Mix_VolumeMusic(mixerVolume(volume));
        Mix_PlayMusic(sound.stream.get(), repeats);
        _streamId = id;
    } else if (const int channel = Mix_GroupAvailable(-1); channel >= 0) {
        Mix_Volume(channel, mixerVolume(volume));
        Mix_PlayChannel(channel, sound.samples.get(), repeats);
        _channelIds[channel] = id;
    }
}

void Mixer::stop(AudioId id) {
    // Ids outlast their playback. Halting an idle channel does nothing, and a reused channel
    // carries the newer id.
    if (id == _streamId) Mix_HaltMusic();
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (id == _channelIds[channel]) Mix_HaltChannel(channel);
    }
}

void Mixer::pauseAll() {
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void Mixer::resumeAll() {
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

}  // namespace engine
