// Reads each input as an atlas and a skeleton, as a level's or a pack's animated objects are read, then plays
// one of its animations for a while. The input holds the atlas, the skeleton and the animation's name,
// between part breaks.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonFiles.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/fuzz/support/FuzzEngine.h"
#include "tests/fuzz/support/Parts.h"

namespace {

constexpr char kAtlasPath[] = "spine/fuzz.atlas";
constexpr char kSkeletonPath[] = "spine/fuzz.json";
/// Long enough steps to pass the keyframes of most animations in a few frames.
constexpr float kStepSeconds = 0.4f;
constexpr int kSteps = 3;

/// Gives the files of the input under their two paths.
class InputFiles : public engine::SkeletonFileReader {
public:
    std::optional<engine::Bytes> read(const std::string& path) override {
        if (path == kAtlasPath) return asBytes(atlas);
        if (path == kSkeletonPath) return asBytes(skeleton);
        return std::nullopt;
    }

    std::string_view atlas;
    std::string_view skeleton;

private:
    static engine::Bytes asBytes(std::string_view text) { return {text.begin(), text.end()}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEngine& engine = fuzz::FuzzEngine::shared();
    static InputFiles files;
    engine::SkeletonFiles::shared().setReader(&files);
    const auto parts = fuzz::partsOf(data, size, 3);
    files.atlas = parts[0];
    files.skeleton = parts[1];

    const auto atlas = engine::Atlas::fromFile(kAtlasPath);
    const auto skeleton = atlas ? engine::SkeletonData::fromFile(kSkeletonPath, atlas.get()) : nullptr;
    if (!skeleton) return 0;
    const auto node = engine::makeRef<engine::SkeletonNode>(skeleton);
    node->setAnimation(0, std::string(parts[2]), true);
    engine.scene().addChild(node.get());
    for (int step = 0; step < kSteps; ++step) engine.runFrame(kStepSeconds);
    node->removeFromParent();
    return 0;
}
