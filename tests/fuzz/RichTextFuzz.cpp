// Reads each input as marked-up text, as the game shows the texts of its translations and of the server,
// lays it out unwrapped and wrapped, and draws it once.

#include <cstdint>
#include <string_view>

#include "engine/text/RichText.h"
#include "tests/fuzz/support/FuzzEngine.h"

namespace {

/// Narrow enough that most texts wrap.
constexpr float kWrapWidth = 120;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEngine& engine = fuzz::FuzzEngine::shared();
    const auto text =
        engine::makeRef<engine::RichText>(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)text->contentSize();
    text->setContentSize({kWrapWidth, 0});
    (void)text->linkAt({kWrapWidth / 2, 0});
    engine.scene().addChild(text.get());
    engine.runFrame();
    text->removeFromParent();
    return 0;
}
