/*
 * Encodes a stereo sound as a variable bit rate MP3 in memory, one call at a time. The encoder's
 * settings must be made before lame_init_params, and the tag can be fetched only after the flush.
 */
#include "content/builder/sounds/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace content {
namespace {

/// From 0, the best, to 9.
constexpr int kQuality = 3;
/// What the encoder may need beyond 1.25 bytes for each sample, and again to flush.
constexpr size_t kSpareBytes = 7200;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

// LAME reports failure as a negative number; otherwise the result may be a count of bytes, which
// is passed on.
int checked(int result) {
    if (result < 0) throw std::runtime_error("the MP3 encoder failed with " + std::to_string(result));
    return result;
}

Encoder newEncoder() {
    Encoder encoder(lame_init(), lame_close);
    if (!encoder) throw std::bad_alloc();
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), kQuality);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

}  // namespace

std::string encodeMp3(const Stereo& sound) {
    // Each new encoder fills tables again that all encoders read.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);

    const Encoder encoder = newEncoder();
    const auto& [left, right] = sound;
    // 1000 samples get 1250 bytes and twice the spare, 15650 in all.
    std::vector<unsigned char> mp3(left.size() * 5 / 4 + 2 * kSpareBytes);
    const int room = static_cast<int>(mp3.size());
    // The length is taken from the left channel, so the right must be as long.
    int size = checked(lame_encode_buffer_ieee_float(encoder.get(), left.data(), right.data(),
                                                     static_cast<int>(left.size()), mp3.data(), room));
    size += checked(lame_encode_flush(encoder.get(), mp3.data() + size, room - size));
    // Overwrites the placeholder frame at the start, now that the totals are known.
    lame_get_lametag_frame(encoder.get(), mp3.data(), mp3.size());
    return {mp3.begin(), mp3.begin() + size};
}

}  // namespace content
