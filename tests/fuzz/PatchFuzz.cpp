// Applies each input as a patch to a fixed old file, as a level's update is applied.

#include <cstdint>
#include <fstream>
#include <string>

#include "Classes/model/packages/bspatch.h"
#include "tests/fuzz/support/FuzzEngine.h"

namespace {

/// What the game promises a level's file at most; a patch that says more is refused.
constexpr int64_t kMaxNewSize = 1 << 20;

std::string oldContent() {
    std::string old;
    for (int i = 0; i < 4096; ++i) old += static_cast<char>(i * 7 % 251);
    return old;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string old = oldContent();
    static const std::string patchPath = fuzz::FuzzEngine::shared().scratchFolder() + "patch";
    static const std::string newPath = fuzz::FuzzEngine::shared().scratchFolder() + "new";
    std::ofstream(patchPath, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    bspatch(old.data(), static_cast<long>(old.size()), newPath.c_str(), patchPath.c_str(), kMaxNewSize);
    return 0;
}
