#pragma once

#include <SDL_mixer.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/Audio.h"
#include "engine/core/Bytes.h"
#include "engine/core/Owned.h"

namespace engine {

/// The open sound card, and the sounds that were loaded for it. For engine/audio/ only.
class Mixer {
public:
    /// Null when there is no sound card.
    static std::unique_ptr<Mixer> fromDefaultDevice();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// False when the bytes cannot be decoded.
    bool load(const std::string& name, Bytes mp3);

    /// The sound must be loaded. While every channel is busy, a short one is left out.
    void play(const std::string& name, AudioId id, bool loop, float volume);
    void stop(AudioId id);
    void pauseAll();
    void resumeAll();

private:
    static constexpr int kChannelCount = 32;

    /// Either `samples`, or a `stream` that reads from `mp3`.
    struct Sound {
        Bytes mp3;
        Owned<Mix_Music, Mix_FreeMusic> stream;
        Owned<Mix_Chunk, Mix_FreeChunk> samples;
    };

    Mixer();

    std::unordered_map<std::string, Sound> _sounds;
    // What was last started on each.
    std::array<AudioId, kChannelCount> _channelIds{};
    AudioId _streamId = kNoAudio;
};

}  // namespace engine
