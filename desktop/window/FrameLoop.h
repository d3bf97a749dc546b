#pragma once

#include <chrono>
#include <optional>

#include "desktop/java/AdCard.h"
#include "desktop/java/JavaStandIn.h"
#include "desktop/window/InputTranslator.h"
#include "desktop/window/LinkInbox.h"
#include "desktop/window/WindowHost.h"

namespace desktop {

/// Runs a launched engine in the window, 60 frames a second, and sleeps while the window is minimised. When
/// the game asks for an advertisement, a card gets the frames and the input until that ends. Links that come
/// to the inbox are handed to the game before the next frame. With TROVIX_TELL_FIRST_FRAME in the
/// environment, it writes "first frame" to standard output once the first frame is shown.
class FrameLoop {
public:
    FrameLoop(WindowHost& host, JavaStandIn& java, LinkInbox* links = nullptr)
        : _host(host), _java(java), _links(links) {}

    /// Returns when the window is closed or the game ends itself, with the game in the background.
    void run();

private:
    using Time = std::chrono::steady_clock::time_point;

    void handle(const SDL_Event& event);
    void handleOnCard(const SDL_Event& event);
    void handleDrop(const SDL_DropEvent& event);
    void setMinimised(bool minimised);
    void followWindowSize();
    void runFrame();
    void advanceAdvertisement(float seconds);

    WindowHost& _host;
    JavaStandIn& _java;
    LinkInbox* _links;
    InputTranslator _input;
    std::optional<AdCard> _card;
    bool _minimised = false;
    bool _hasShownFrame = false;
    Time _lastFrame = std::chrono::steady_clock::now();
    Time _nextFrame = _lastFrame;
};

}  // namespace desktop
