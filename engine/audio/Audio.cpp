/*
 * Vets sound files before they reach the mixer, and numbers the playbacks. `preload` and `play`
 * share `load`, which hands each accepted path to the mixer once and remembers it, while failures
 * leave through `refuse`. Without a mixer the size and header checks still run and ids are still
 * given out.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int64_t kLargestFileBytes = 64 << 20;

/// A tag or a frame comes first. Sounds arrive in downloads too, and should reach no other decoder.
bool startsLikeMp3(ByteView bytes) {
    // The second byte must have its top three bits set, as an MP3 frame sync does: FF FB passes,
    // FF D8 does not.
    return asText(bytes).starts_with("ID3") || (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] >= 0xE0);
}

}  // namespace

Audio::Audio(bool silent) : _mixer(silent ? nullptr : Mixer::fromDefaultDevice()) {}

Audio::~Audio() = default;

void Audio::preload(const std::string& path) {
    load(path);
}

AudioId Audio::play(const std::string& path, bool loop, float volume) {
    if (_observer) _observer(path);
    if (!load(path)) return kNoAudio;
    const AudioId id = ++_lastId;
    if (_mixer) _mixer->play(path, id, loop, volume);
    return id;
}

void Audio::stop(AudioId id) {
    if (_mixer) _mixer->stop(id);
}

void Audio::pauseAll() {
    if (_mixer) _mixer->pauseAll();
}

void Audio::resumeAll() {
    if (_mixer) _mixer->resumeAll();
}

bool Audio::load(const std::string& path) {
    if (_loaded.contains(path)) return true;
    // Asked before reading, so that an oversized file is never taken into memory.
    if (Files::shared().size(path) > kLargestFileBytes) return refuse(path, "it is too large");
    std::optional<Bytes> bytes = Files::shared().read(path);
    if (!bytes) return refuse(path, "it is missing");
    if (!startsLikeMp3(*bytes)) return refuse(path, "it is not an MP3 file");
    // In silence nothing is decoded, so here a damaged file counts as loaded.
    if (_mixer && !_mixer->load(path, std::move(*bytes))) return refuse(path, "it is damaged");
    _loaded.insert(path);
    return true;
}

bool Audio::refuse(const std::string& path, const char* reason) {
    if (_reported.insert(path).second) logError("Cannot play the sound %s: %s", path.c_str(), reason);
    return false;
}

}  // namespace engine
