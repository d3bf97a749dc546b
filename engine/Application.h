#pragma once

namespace engine {

/// The least that an app needs of its drawing surface, in bits.
struct GlContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 8;
    int multisampling = 0;
};

/// The app as the engine sees it. It is made before the engine, and the newest one is the current one.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* current();

    /// The engine is ready: set the design size and run the first scene. False ends the program.
    virtual bool onLaunched() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}

    /// Asked before the surface is made.
    virtual GlContextAttributes glContextAttributes() const { return {}; }
};

}  // namespace engine
