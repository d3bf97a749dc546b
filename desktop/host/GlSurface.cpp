/*
 * Opens an OpenGL ES 2 context through SDL, on a window that people see or on one of the offscreen
 * driver. Both ways share one constructor, which must keep its order: the video driver, then the
 * context's attributes, then the window and last the context. A failure at any of these steps that
 * is checked ends in an exception with a message for the user.
 */
#include "desktop/host/GlSurface.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace desktop {
namespace {

/// With no display SDL silently falls back to one of these.
bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

void startVideo(bool onScreen) {
    // With "1" SDL leaves the signals alone, so Ctrl+C ends a program that draws off screen
    // instead of becoming a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, onScreen ? "0" : "1");
    // The override beats a driver named in the environment, and the weaker hint for x11 below
    // cannot replace it.
    if (!onScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Wayland cannot be found without these, and its library would print an error of its own.
    if (!std::getenv("XDG_RUNTIME_DIR") && !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // `started` is tested first, since the driver's name is null when SDL has not started.
    if (onScreen && (!started || showsNothing(SDL_GetCurrentVideoDriver()))) {
        throw std::runtime_error("no display could be opened: start the game from a graphical desktop");
    }
    if (!started) throw std::runtime_error(std::string("cannot draw off screen: ") + SDL_GetError());
}

// Must run before the window is made, since SDL chooses the window's pixel format by these.
void requestContext(const engine::GlContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    // One sample buffer when any samples are asked for, else none.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisampling > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisampling);
}

}  // namespace

GlSurface GlSurface::offscreen(engine::Size size, const engine::GlContextAttributes& attributes) {
    // The braces build the surface in the caller's place, so no copy exists whose destructor would
    // close the same window.
    return {"", size, attributes, false};
}

GlSurface GlSurface::window(const std::string& title, engine::Size size,
                            const engine::GlContextAttributes& attributes) {
    return {title, size, attributes, true};
}

GlSurface::GlSurface(const std::string& title, engine::Size size,
                     const engine::GlContextAttributes& attributes, bool onScreen) {
    startVideo(onScreen);
    requestContext(attributes);
    // The driver stays loaded for good: unloading it strands its memory, which the leak checker reports.
    SDL_GL_LoadLibrary(nullptr);
    // Hidden on screen too, so nothing appears until the window is shown.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN |
                         (onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        // Copied before `close`, whose SDL calls may replace the message.
        const std::string reason = SDL_GetError();
        // The destructor does not run when a constructor throws, so the window has to be given
        // back here.
        close();
        throw std::runtime_error("OpenGL ES 2 is not available: " + reason);
    }
}

GlSurface::~GlSurface() {
    close();
}

void GlSurface::close() {
    // The context goes before the window that it was made for.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
}

engine::Size GlSurface::pixelSize() const {
    int width = 0;
    int height = 0;
    // On a high-density display this can be more than the size that was asked for, which is in
    // screen units.
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace desktop
