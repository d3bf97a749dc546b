/*
 * Rebuilds a new file from old data and a patch. `bspatch` takes the stream offsets and the
 * declared size from the header, then has `Files` write what a `Patcher` yields. The patcher opens
 * the three streams as `Block`s, reads one step at a time from the control stream, checks it
 * before acting on it, and sends the bytes to the sink through one buffer. `_newPosition` counts
 * the bytes produced and `_oldPosition` marks the place in the old data; both carry over from step
 * to step.
 */
#include "Classes/model/packages/bspatch.h"

#include <bzlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

using namespace engine;

namespace {

constexpr std::string_view kMagic = "BSDIFF40";
constexpr int kNumberSize = 8;
constexpr int kHeaderSize = 32;
constexpr int64_t kChunkSize = 64 * 1024;
/// A step that only moves in the old data is legal, but a tiny stream can hold billions of them. A patch may
/// have this many, and one more for each byte that it has produced.
constexpr int64_t kFreeEmptySteps = 1024;

using File = std::unique_ptr<FILE, decltype([](FILE* file) { std::fclose(file); })>;

void logSystemError(const char* path) {
    logError("%s %s", path, std::generic_category().message(errno).c_str());
}

void logCorrupt(const char* path) {
    logError("%s Corrupt patch", path);
}

/// False when the sum does not fit.
bool advance(int64_t& position, int64_t distance) {
    // The builtin stores the wrapped sum even when it reports an overflow, so `position` must not
    // be used after a false.
    return !__builtin_add_overflow(position, distance, &position);
}

File openAt(const char* path, int64_t offset) {
    File file(std::fopen(path, "rb"));
    if (file && fseeko(file.get(), offset, SEEK_SET) == 0) return file;
    // `file` is still open here. Closing it first could overwrite the `errno` that the log line
    // needs.
    logSystemError(path);
    return nullptr;
}

struct Header {
    int64_t diffOffset = kHeaderSize;
    int64_t extraOffset = 0;
    int64_t newSize = 0;
};

std::optional<Header> readHeader(FILE* file) {
    std::array<char, kHeaderSize> bytes;
    if (std::fread(bytes.data(), bytes.size(), 1, file) != 1) return std::nullopt;
    if (!std::string_view(bytes.data(), bytes.size()).starts_with(kMagic)) return std::nullopt;

    const char* numbers = bytes.data() + kMagic.size();
    const int64_t controlLength = compute_value(numbers);
    const int64_t diffLength = compute_value(numbers + kNumberSize);
    Header header{.newSize = compute_value(numbers + 2 * kNumberSize)};
    // A negative length would move the offsets back, and a negative new size would end the
    // patching loop at once, as if an empty file had been asked for.
    if (controlLength < 0 || diffLength < 0 || header.newSize < 0) return std::nullopt;

    // The streams lie one after another behind the header. With a control length of 100 and a diff
    // length of 50, the diff stream starts at 132 and the extra stream at 182.
    if (!advance(header.diffOffset, controlLength)) return std::nullopt;
    header.extraOffset = header.diffOffset;
    if (!advance(header.extraOffset, diffLength)) return std::nullopt;
    return header;
}

/// One of the three compressed streams.
class Block {
public:
    ~Block() {
        int status = BZ_OK;
        // The reader uses the `FILE` in `_file`, so it is closed here, before the members are
        // destroyed. It is null when `open` failed or was not called.
        if (_reader) BZ2_bzReadClose(&status, _reader);
    }

    /// Logs a failure.
    bool open(const char* path, int64_t offset) {
        _file = openAt(path, offset);
        if (!_file) return false;
        int status = BZ_OK;
        _reader = BZ2_bzReadOpen(&status, _file.get(), 0, 0, nullptr, 0);
        if (!_reader) logError("BZ2_bzReadOpen, bz2err = %d", status);
        return _reader != nullptr;
    }

    /// False unless all of it was there.
    bool read(void* buffer, int size) {
        int status = BZ_OK;
        // The read that takes a stream's last bytes may already report its end, so that status is
        // fine as long as the size is full.
        return BZ2_bzRead(&status, _reader, buffer, size) == size &&
               (status == BZ_OK || status == BZ_STREAM_END);
    }

private:
    File _file;
    BZFILE* _reader = nullptr;
};

/// Produces the new file piece by piece, so that the size that a patch declares is never allocated.
class Patcher {
public:
    Patcher(ByteView oldData, const char* patchPath, const Header& header)
        : _oldData(oldData), _patchPath(patchPath), _header(header) {}

    /// Logs every failure but the sink's.
    bool writeTo(const ChunkSink& sink) {
        // Each block opens the patch for itself, because the three streams are read in turn and
        // each needs its own file position.
        if (!_control.open(_patchPath, kHeaderSize) || !_diff.open(_patchPath, _header.diffOffset) ||
            !_extra.open(_patchPath, _header.extraOffset)) {
            return false;
        }
        while (_newPosition < _header.newSize) {
            const std::optional<Step> step = readStep();
            if (!step || !isSound(*step)) return corrupt();
            // The order matters: the added bytes come before the copied ones in the new file, and
            // the seek counts from behind the old bytes just used. From old position 100, an add
            // of 20 and a seek of -5 lead to 115.
            if (!addDiff(step->add, sink) || !pour(_extra, step->copy, sink)) return false;
            if (!advance(_oldPosition, step->seek)) return corrupt();
        }
        return true;
    }

private:
    struct Step {
        int64_t add;
        int64_t copy;
        int64_t seek;
    };

    std::optional<Step> readStep() {
        std::array<char, 3 * kNumberSize> bytes;
        if (!_control.read(bytes.data(), bytes.size())) return std::nullopt;
        const Step step{compute_value(&bytes[0]), compute_value(&bytes[kNumberSize]),
                        compute_value(&bytes[2 * kNumberSize])};
        // Such a step brings the loop no nearer to its end, so it is counted for the limit in
        // `isSound`.
        if (step.add == 0 && step.copy == 0) ++_emptySteps;
        return step;
    }

    bool isSound(const Step& step) const {
        // With both lengths held to 32 bits, their sum below cannot overflow.
        const auto isLength = [](int64_t n) { return n >= 0 && n <= std::numeric_limits<int32_t>::max(); };
        int64_t oldEnd = _oldPosition;
        // Keeps the output within the declared size, and makes sure that `_oldPosition` cannot
        // overflow while `addDiff` counts it up. The last test allows 1024 empty steps before the
        // first byte; the 1025th fails, unless a byte has been produced by then.
        return isLength(step.add) && isLength(step.copy) &&
               step.add + step.copy <= _header.newSize - _newPosition && advance(oldEnd, step.add) &&
               _emptySteps - kFreeEmptySteps <= _newPosition;
    }

    bool addDiff(int64_t length, const ChunkSink& sink) {
        return pour(_diff, length, [&](std::span<uint8_t> chunk) {
            // The sum wraps at 256, as the format needs: a diff byte of 250 on an old byte of 10
            // gives 4.
            for (uint8_t& byte : chunk) byte += oldByteAt(_oldPosition++);
            return sink(chunk);
        });
    }

    uint8_t oldByteAt(int64_t position) const {
        // Seeks may lead before the start or past the end of the old data. Bytes there count as 0,
        // so the diff byte passes unchanged.
        return position >= 0 && position < std::ssize(_oldData) ? _oldData[position] : 0;
    }

    /// Hands on the next bytes of a block as the next of the new file.
    bool pour(Block& block, int64_t length, const std::function<bool(std::span<uint8_t>)>& take) {
        // `end` is fixed once, since `_newPosition` moves with each chunk. A length of 150000 goes
        // out as 65536, 65536 and 18928 bytes; a length of 0 reads nothing.
        for (const int64_t end = _newPosition + length; _newPosition < end;) {
            const std::span chunk(_buffer.data(), std::min(end - _newPosition, kChunkSize));
            if (!block.read(chunk.data(), static_cast<int>(chunk.size()))) return corrupt();
            if (!take(chunk)) return false;
            _newPosition += std::ssize(chunk);
        }
        return true;
    }

    bool corrupt() const {
        logCorrupt(_patchPath);
        return false;
    }

    const ByteView _oldData;
    const char* const _patchPath;
    const Header _header;
    Block _control;
    Block _diff;
    Block _extra;
    Bytes _buffer = Bytes(kChunkSize);
    int64_t _oldPosition = 0;
    int64_t _newPosition = 0;
    int64_t _emptySteps = 0;
};

}  // namespace

int bspatch(const char* oldData, long oldSize, const char* newPath, const char* patchPath,
            int64_t maxNewSize) {
    const File file = openAt(patchPath, 0);
    if (!file) return -1;
    const std::optional<Header> header = readHeader(file.get());
    // The declared size is refused before anything is written.
    if (!header || header->newSize > maxNewSize) {
        logCorrupt(patchPath);
        return -1;
    }

    Patcher patcher(asBytes({oldData, static_cast<size_t>(oldSize)}), patchPath, *header);
    const auto source = [&](const ChunkSink& sink) { return patcher.writeTo(sink); };
    if (!Files::shared().writeChunks(newPath, source)) return -1;
    logDebug("patch success");
    return 0;
}

int64_t compute_value(const char* bytes) {
    constexpr uint64_t kSignBit = uint64_t{1} << 63;
    uint64_t bits = 0;
    // The cast to unsigned keeps a byte of 0x80 or more from being sign-extended over the higher
    // bits.
    for (int i = 0; i < kNumberSize; ++i) bits |= uint64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    const auto magnitude = static_cast<int64_t>(bits & ~kSignBit);
    // The sign bit stands apart from the magnitude, unlike in two's complement: 5 with the top bit
    // set is -5. The magnitude fits in 63 bits, so negating it cannot overflow.
    return bits & kSignBit ? -magnitude : magnitude;
}
