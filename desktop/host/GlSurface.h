#pragma once

#include <string>

#include "engine/Application.h"
#include "engine/core/Geometry.h"

struct SDL_Window;

namespace desktop {

/// An SDL window with a current OpenGL ES 2 context. Making one throws `std::runtime_error`, with a
/// message for the user, when the machine cannot give it.
class GlSurface {
public:
    /// With no display: the size is in pixels.
    static GlSurface offscreen(engine::Size size, const engine::GlContextAttributes& attributes);

    /// On the user's display, resizable, and hidden until it is shown. The size is in the display's units.
    static GlSurface window(const std::string& title, engine::Size size,
                            const engine::GlContextAttributes& attributes);

    ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    SDL_Window* sdlWindow() const { return _window; }
    engine::Size pixelSize() const;

private:
    GlSurface(const std::string& title, engine::Size size, const engine::GlContextAttributes& attributes,
              bool onScreen);
    void close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace desktop
