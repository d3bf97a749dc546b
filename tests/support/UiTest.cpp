/*
 * Prepares an engine for widget tests by writing a click sound, counting the sounds played, and
 * building sprite frames from a plist text and a plain texture, both made in memory.
 */
#include "tests/support/UiTest.h"

#include "Classes/app/AppFonts.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteFrameCache.h"

namespace tests {

using namespace engine;

namespace {

std::string measure(const std::string& key, int value) {
    return "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
}

}  // namespace

UiTest::UiTest(Size frame) : EngineTest(frame) {
    disableTTF();
    // A silent engine reads no further than a sound's first bytes.
    writeAsset("sfx/common/click.mp3", "ID3 and nothing to hear");
    Audio::shared().setObserver([this](const std::string&) { ++soundsPlayed; });
}

void UiTest::addFrame(const std::string& name, int width, int height, Color color) {
    // The frame starts at 0, 0 and has the texture's full size, so the sheet and the texture must
    // be given the same width and height.
    const std::string sheet = "<plist><dict><key>frames</key><dict><key>" + name + "</key><dict>" +
                              measure("x", 0) + measure("y", 0) + measure("width", width) +
                              measure("height", height) + "</dict></dict></dict></plist>";
    const auto texture = solidTexture(width, height, color);
    SpriteFrameCache::shared().addSheetText(sheet, texture);
}

void UiTest::pressBack() {
    Input::shared().keyDown(Key::Back);
    // The release is sent too, since a listener may act on it rather than on the press.
    Input::shared().keyUp(Key::Back);
}

}  // namespace tests
