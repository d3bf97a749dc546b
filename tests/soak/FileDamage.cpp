/*
 * Damages a file in place: `harmFile` measures it first, then truncates it or has `writeNoise`
 * overwrite it with random bytes. Cut lengths and noise are drawn from the caller's generator.
 */
#include "tests/soak/FileDamage.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace soak {

namespace {

/// What an empty file is filled with.
constexpr int kSmallestNoise = 64;

void writeNoise(const std::string& path, size_t size, engine::Random& random) {
    std::string noise(size, '\0');
    for (char& byte : noise) byte = static_cast<char>(random.integer(0, 255));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace

const char* nameOf(Harm harm) {
    switch (harm) {
        case Harm::Emptied: return "emptied";
        case Harm::CutShort: return "cut short";
        case Harm::Noise: return "noise";
    }
    return "?";
}

void harmFile(const std::string& path, Harm harm, engine::Random& random) {
    const auto size = std::filesystem::file_size(path);
    switch (harm) {
        case Harm::Emptied: std::filesystem::resize_file(path, 0); break;
        // A file of 10 bytes keeps 1 to 9, so it is neither whole nor empty. Under 2 bytes no such
        // length exists and the file ends up empty. The INT_MAX bound keeps the cast to int from
        // overflowing.
        case Harm::CutShort:
            std::filesystem::resize_file(
                path,
                size < 2 ? 0 : random.integer(1, static_cast<int>(std::min<uintmax_t>(size - 1, INT_MAX))));
            break;
        case Harm::Noise: writeNoise(path, size == 0 ? kSmallestNoise : size, random); break;
    }
}

}  // namespace soak
