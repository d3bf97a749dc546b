#pragma once

#include <string>

#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

namespace tests {

/// An engine on which the app's labels and buttons work without the game's assets: texts are in system
/// fonts, and there is a click sound.
class UiTest : public EngineTest {
protected:
    explicit UiTest(engine::Size frame = {400, 400});

    /// A sprite frame of one colour.
    void addFrame(const std::string& name, int width, int height, engine::Color color = engine::kWhite);

    void pressBack();

    int soundsPlayed = 0;
};

}  // namespace tests
