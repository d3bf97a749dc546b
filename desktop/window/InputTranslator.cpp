/*
 * Feeds SDL's events to the engine's shared `Input` as touches, keys, text edits and wheel turns,
 * with points converted to design coordinates. `handle` sorts them by type and passes most on at
 * once; a wheel turn is only stored, and `advanceWheel` spends it bit by bit as frames go by. The
 * mouse acts as finger 0 and touch-screen fingers are numbered from 1, so the two never collide.
 */
#include "desktop/window/InputTranslator.h"

#include <SDL_clipboard.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Owned.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace desktop {

using namespace engine;

namespace {

constexpr int kMouseFinger = 0;
// The time in which the pending turn shrinks to about 37% (1/e) of what it was.
constexpr float kWheelGlideSeconds = 0.06f;
constexpr float kSmallestWheelStep = 0.02f;

std::optional<EditKey> editKeyFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        default: return std::nullopt;
    }
}

// Typed characters do not come this way: they arrive as `SDL_TEXTINPUT`. Only editing keys and
// Ctrl+V are taken from key presses.
void edit(TextInput& field, const SDL_Keysym& key) {
    if (const auto editKey = editKeyFor(key.sym)) {
        field.pressEditKey(*editKey);
    } else if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        const engine::Owned<char, SDL_free> pasted(SDL_GetClipboardText());
        if (pasted) field.insertText(pasted.get());
    }
}

}  // namespace

void InputTranslator::handle(const SDL_Event& event) {
    Input& input = Input::shared();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event.button); break;
        case SDL_MOUSEMOTION: input.touchMove(kMouseFinger, toDesign(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: handleWheel(event.wheel); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_TEXTINPUT:
            if (input.textFocus()) input.textFocus()->insertText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            // The release of a button that is down now may go to another window.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.cancelTouches();
            break;
        default: break;
    }
}

// SDL gives mouse positions in window units, while the view works in frame pixels. At a density of
// 2, the window's (100, 50) is pixel (200, 100) before the view converts it.
Vec2 InputTranslator::toDesign(int windowX, int windowY) const {
    return Director::shared().view()->toDesign(Vec2(windowX, windowY) * _pixelDensity);
}

void InputTranslator::handleMouseButton(const SDL_MouseButtonEvent& event) {
    // A touch screen's fingers come as themselves, and again as a pretended mouse.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 point = toDesign(event.x, event.y);
    // A release is passed on wherever it happens, so that a drag that leaves the picture still
    // ends. Only a press has to start inside the visible area.
    if (event.type == SDL_MOUSEBUTTONUP) {
        Input::shared().touchUp(kMouseFinger);
    } else if (Rect::from({}, Director::shared().visibleSize()).contains(point)) {
        // A press stops a wheel glide that is still going on, so that it does not move things
        // under the finger.
        _pendingNotches = 0;
        Input::shared().touchDown(kMouseFinger, point);
    }
}

void InputTranslator::handleWheel(const SDL_MouseWheelEvent& event) {
    _wheelPoint = toDesign(event.mouseX, event.mouseY);
    // Turns that come between two frames add up, and opposite ones cancel out. `preciseY` also
    // holds parts of a notch.
    _pendingNotches += event.preciseY;
}

void InputTranslator::advanceWheel(float seconds) {
    if (_pendingNotches == 0) return;
    // The shrinking turn would trail on in ever smaller steps. Below the limit the whole rest goes
    // out, which leaves exactly 0 and lets the check above end the glide.
    const bool isLastStep = std::abs(_pendingNotches) < kSmallestWheelStep;
    // The share depends on the time passed, so a glide lasts equally long at any frame rate. In
    // 1/60 s it is 1 - exp(-0.0167 / 0.06), about 0.24: of one notch, 0.24 goes out now and 0.76
    // stays for later frames.
    const float step = _pendingNotches * (isLastStep ? 1 : 1 - std::exp(-seconds / kWheelGlideSeconds));
    _pendingNotches -= step;
    Input::shared().wheel(_wheelPoint, step);
}

void InputTranslator::handleFinger(const SDL_TouchFingerEvent& event) {
    const View& view = *Director::shared().view();
    // Fingers come as fractions of the window, from 0 to 1, so the frame size alone turns them
    // into pixels and the density is not needed.
    const Vec2 point = view.toDesign(Vec2(event.x, event.y) * view.frameSize().toVec2());
    const std::pair key(event.touchId, event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        // A touchpad reports fingers too, but they are not on the picture.
        if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
        // Numbers count up and are not reused, so a new finger is never taken for an earlier one.
        Input::shared().touchDown(_fingers[key] = ++_lastFinger, point);
        return;
    }
    const auto finger = _fingers.find(key);
    // Skips fingers whose press was not recorded, such as those on a touchpad or those put down
    // while an advertisement card had the input.
    if (finger == _fingers.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        Input::shared().touchMove(finger->second, point);
    } else {
        Input::shared().touchUp(finger->second);
        _fingers.erase(finger);
    }
}

void InputTranslator::handleKey(const SDL_KeyboardEvent& event) {
    Input& input = Input::shared();
    const SDL_Keycode code = event.keysym.sym;
    const bool pressed = event.type == SDL_KEYDOWN;
    // A focused field takes the keys, releases included, so that Backspace edits text and does not
    // reach the game as well. Escape still gets through as the back key.
    if (input.textFocus() && code != SDLK_ESCAPE) {
        if (pressed) edit(*input.textFocus(), event.keysym);
    } else if ((code == SDLK_ESCAPE || code == SDLK_BACKSPACE) && !event.repeat) {
        const Key key = code == SDLK_ESCAPE ? Key::Back : Key::Backspace;
        pressed ? input.keyDown(key) : input.keyUp(key);
    }
}

}  // namespace desktop
