#pragma once

#include "desktop/host/GlSurface.h"
#include "desktop/window/Options.h"
#include "engine/Host.h"

namespace desktop {

/// The game's window on the user's desktop.
class WindowHost : public engine::Host {
public:
    /// Throws as `GlSurface` does.
    WindowHost(const Options& options, const engine::GlContextAttributes& attributes);

    engine::Size frameSize() const override { return _surface.pixelSize(); }
    float dotsPerInch() const override;
    std::string languageTag() const override { return _languageTag; }
    void openUrl(const std::string& url) override;
    void setTextInputArea(std::optional<engine::Rect> area) override;
    void quit() override { _quitting = true; }

    bool isQuitting() const { return _quitting; }

    /// The frame's pixels to one of the window's units: above 1 on a dense display.
    float pixelDensity() const;

    void showFrame();

private:
    void fitToScreen();

    GlSurface _surface;
    std::string _languageTag;
    bool _quitting = false;
};

}  // namespace desktop
