#include "desktop/window/FrameLoop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include "bridge/exports/PlatformExports.h"
#include "desktop/java/PickedImage.h"
#include "engine/Engine.h"
#include "engine/java/EntryPoints.h"
#include "engine/scene/Director.h"

namespace desktop {

using namespace engine;
using namespace std::chrono;

namespace {

constexpr nanoseconds kFramePeriod = nanoseconds(1s) / 60;
/// After a stall, such as a level load, animations go on from about where they were.
constexpr float kLongestStep = 0.1f;
/// Set by a program that starts this one and waits for its first frame, such as the benchmark.
constexpr char kTellFirstFrame[] = "TROVIX_TELL_FIRST_FRAME";

void tellFirstFrame() {
    if (!std::getenv(kTellFirstFrame)) return;
    std::puts("first frame");
    std::fflush(stdout);
}

}  // namespace

void FrameLoop::run() {
    followWindowSize();
    while (!_host.isQuitting()) {
        SDL_Event event;
        if (_minimised ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            handle(event);
        } else {
            runFrame();
        }
    }
    Engine::shared().enterBackground();
}

void FrameLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        _host.quit();
    } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false); break;
            default: followWindowSize(); break;
        }
    }
    if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) return handleDrop(event.drop);
    if (_minimised) return;
    _card ? handleOnCard(event) : _input.handle(event);
}

/// A file dropped on the shown window while the game waits for a picture is the one that the player picks.
/// SDL's copy of the name, or of dropped text, is freed whatever becomes of the drop.
void FrameLoop::handleDrop(const SDL_DropEvent& event) {
    if (!event.file) return;
    const std::string dropped = event.file;
    SDL_free(event.file);
    if (event.type == SDL_DROPFILE && !_minimised && _java.takeImagePick()) handOverPickedImage(dropped);
}

// It acts on releases, so that the game hears no half of a click or key.
void FrameLoop::handleOnCard(const SDL_Event& event) {
    if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE) {
        _card->closeEarly();
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        _card->click(_input.toDesign(event.button.x, event.button.y));
    }
}

void FrameLoop::setMinimised(bool minimised) {
    _minimised = minimised;
    if (minimised) {
        Engine::shared().enterBackground();
    } else if (!_card || !_card->isOpen()) {
        Engine::shared().enterForeground();
    }
}

void FrameLoop::followWindowSize() {
    Director::shared().view()->setFrameSize(_host.frameSize());
    _input.setPixelDensity(_host.pixelDensity());
}

void FrameLoop::runFrame() {
    const Time now = steady_clock::now();
    const float seconds =
        std::min(duration<float>(now - std::exchange(_lastFrame, now)).count(), kLongestStep);
    advanceAdvertisement(seconds);
    if (const auto signIn = _java.takeSignIn()) signIn->give();
    if (_card) {
        _card->draw();
    } else {
        if (_links) {
            for (const std::string& link : _links->take())
                callEntryPoint(Java_com_morbek_zumbra_Zumbra_openUrl, link);
        }
        _input.advanceWheel(seconds);
        Director::shared().runFrame(seconds);
    }
    _host.showFrame();
    if (!std::exchange(_hasShownFrame, true)) tellFirstFrame();

    // Waiting for the display is not enough: it may be faster than the game, or not wait at all.
    _nextFrame = std::max(_nextFrame + kFramePeriod, steady_clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

void FrameLoop::advanceAdvertisement(float seconds) {
    if (_card) {
        _card->advance(seconds);
        if (!_card->isOpen()) _card.reset();
    } else if (const auto advertisement = _java.takeAdvertisement()) {
        _card.emplace(*advertisement);
    }
}

}  // namespace desktop
