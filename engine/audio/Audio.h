#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/core/Service.h"

namespace engine {

class Mixer;

/// Names one playback. It is never used again, and never `kNoAudio`.
using AudioId = uint64_t;
inline constexpr AudioId kNoAudio = 0;

/// Plays MP3 files, named as for `Files`. With no sound card it plays on in silence. Engine thread only.
///
/// Short sounds are decoded once, kept, and play side by side. One of more than ten seconds is music: it is
/// decoded as it plays, and takes the place of other music.
///
/// A file that cannot be played is logged once, and tried again whenever it is asked for.
class Audio : public Service<Audio> {
public:
    /// When `silent`, the sound card is left alone.
    explicit Audio(bool silent);
    ~Audio();

    /// Loads the file now, so that playing it costs nothing later.
    void preload(const std::string& path);

    /// The volume runs from 0 to 1. Gives `kNoAudio` for a file that cannot be played.
    AudioId play(const std::string& path, bool loop = false, float volume = 1);

    /// Does nothing for a playback that is over.
    void stop(AudioId id);

    /// Holds all that is playing now.
    void pauseAll();
    void resumeAll();

    /// Hears the path of every `play`, whether or not anything comes out.
    void setObserver(std::function<void(const std::string& path)> observer) {
        _observer = std::move(observer);
    }

private:
    bool load(const std::string& path);
    bool refuse(const std::string& path, const char* reason);

    /// Null in silence.
    std::unique_ptr<Mixer> _mixer;
    std::unordered_set<std::string> _loaded;
    std::unordered_set<std::string> _reported;
    AudioId _lastId = kNoAudio;
    std::function<void(const std::string&)> _observer;
};

}  // namespace engine
