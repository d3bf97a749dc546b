/*
 * Makes the game's window and handles its size, its text input and the showing of frames. SDL
 * places and sizes the window in window units, while the engine counts in frame pixels;
 * `pixelDensity` is the factor between them, and whatever crosses over has to be converted with
 * it.
 */
#include "desktop/window/WindowHost.h"

#include <SDL.h>

#include <algorithm>

#include "bridge/Links.h"

namespace desktop {

using namespace engine;

namespace {

constexpr Size kPhoneShape{750, 1334};
/// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.9f;
constexpr int kSmallestSide = 100;
constexpr float kUsualDotsPerInch = 96;

}  // namespace

WindowHost::WindowHost(const Options& options, const GlContextAttributes& attributes)
    : _surface(GlSurface::window("Trovix", options.size.value_or(kPhoneShape), attributes)),
      _languageTag(options.languageTag) {
    if (!options.size) fitToScreen();
    SDL_SetWindowMinimumSize(_surface.sdlWindow(), kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
    // SDL may begin with text input switched on. Until a field asks for it, key presses should not
    // produce text.
    SDL_StopTextInput();
    SDL_ShowWindow(_surface.sdlWindow());
}

// The tighter side decides the scale. On a usable area of 1920 by 1040 the ratios are 2.56 and
// 0.78, so the window becomes 0.78 * 0.9 of the phone's shape, about 526 by 936. If the area is
// unknown, the window keeps the size it was made with.
void WindowHost::fitToScreen() {
    SDL_Window* window = _surface.sdlWindow();
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(display, &screen) != 0) return;
    const Vec2 fit = Vec2(screen.w, screen.h) / kPhoneShape.toVec2();
    const glm::ivec2 size(kPhoneShape.toVec2() * std::min(fit.x, fit.y) * kShareOfScreen);
    SDL_SetWindowSize(window, size.x, size.y);
    // The displays share one coordinate space, so the screen's own origin has to be added or the
    // window would land on another display.
    SDL_SetWindowPosition(window, screen.x + (screen.w - size.x) / 2, screen.y + (screen.h - size.y) / 2);
}

float WindowHost::pixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(_surface.sdlWindow(), &width, nullptr);
    return frameSize().width / static_cast<float>(width);
}

float WindowHost::dotsPerInch() const {
    // Stays 0 if SDL cannot tell, so that the usual value wins below: 192 at a density of 2.
    float dots = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_surface.sdlWindow()), &dots, nullptr, nullptr);
    // Displays that do not know their own size report nothing, or nonsense.
    return std::max(dots, kUsualDotsPerInch * pixelDensity());
}

void WindowHost::openUrl(const std::string& url) {
    zumbra::openLink(url);
}

void WindowHost::setTextInputArea(std::optional<Rect> area) {
    if (!area) {
        SDL_StopTextInput();
        return;
    }
    const glm::ivec2 origin(area->origin() / pixelDensity());
    const glm::ivec2 size(area->size().toVec2() / pixelDensity());
    const SDL_Rect rect{origin.x, origin.y, size.x, size.y};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void WindowHost::showFrame() {
    SDL_GL_SwapWindow(_surface.sdlWindow());
}

}  // namespace desktop
