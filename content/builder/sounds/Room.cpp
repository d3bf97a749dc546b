#include "content/builder/sounds/Room.h"

namespace content {
namespace {

/// In samples. Primes, so that their echoes seldom meet.
constexpr std::array<size_t, 8> kPathLengths{601, 797, 1013, 1277, 1559, 1877, 2243, 2663};
/// How much of the treble survives a wall.
constexpr float kBrightness = 0.5f;

/// The way from one wall to another.
class EchoPath {
public:
    EchoPath(size_t length, double decay)
        : _underWay(length),
          _gain(static_cast<float>(gainAfter(static_cast<double>(length) / kSampleRate, decay))) {}

    float arriving() const { return _arriving; }

    /// Moves on by one sample.
    void send(float sample) {
        _underWay[_next] = sample;
        if (++_next == _underWay.size()) _next = 0;
        _arriving += kBrightness * (_gain * _underWay[_next] - _arriving);
    }

private:
    Samples _underWay;
    float _gain;
    size_t _next = 0;
    float _arriving = 0;
};

}  // namespace

void addRoom(Stereo& sound, double gain, double seconds) {
    std::vector<EchoPath> paths;
    for (const size_t length : kPathLengths) paths.emplace_back(length, seconds);
    for (Samples& channel : sound) channel.resize(channel.size() + sampleCount(seconds));
    const auto gainOfPath = static_cast<float>(gain / std::sqrt(kPathLengths.size()));

    for (size_t i = 0; i < sound[0].size(); ++i) {
        const float dry = (sound[0][i] + sound[1][i]) / 2;
        // Taking twice the mean from each path scatters it into all the others, and adds no energy.
        float scattered = 0;
        for (const EchoPath& path : paths) scattered += path.arriving() * (2.0f / kPathLengths.size());
        for (size_t p = 0; p < paths.size(); ++p) {
            sound[p % 2][i] += gainOfPath * paths[p].arriving();
            paths[p].send(dry + paths[p].arriving() - scattered);
        }
    }
}

}  // namespace content
