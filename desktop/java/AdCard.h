#pragma once

#include "desktop/java/Advertisement.h"
#include "engine/text/Label.h"

namespace desktop {

/// What the window shows in place of an advertisement: a plain card that says so and counts down a few
/// seconds. It is no part of the game's scene, and draws itself while the game is in the background.
class AdCard {
public:
    /// Opens the advertisement.
    explicit AdCard(Advertisement advertisement);

    /// False once it has closed the advertisement. It is then to be dropped.
    bool isOpen() const { return _open; }

    /// Closes it, as watched, when the time is up.
    void advance(float seconds);
    void closeEarly() { close(false); }
    /// At a design point.
    void click(engine::Vec2 point);

    void draw();

private:
    void close(bool watchedToTheEnd);

    Advertisement _advertisement;
    engine::RefPtr<engine::Node> _page;
    engine::Label* _countdown;
    engine::Node* _closeButton;
    float _secondsLeft;
    bool _open = true;
};

}  // namespace desktop
