#pragma once

#include <vector>

#include "desktop/host/GlSurface.h"
#include "engine/Host.h"

namespace tests {

/// A host with real GL and no display, which only takes note of what it is asked to do.
class HeadlessHost : public engine::Host {
public:
    explicit HeadlessHost(engine::Size frame, const engine::GlContextAttributes& attributes = {})
        : _surface(desktop::GlSurface::offscreen(frame, attributes)) {}

    engine::Size frameSize() const override { return _surface.pixelSize(); }
    /// As on a phone that is about 2.3 inches wide.
    float dotsPerInch() const override { return frameSize().width / 2.3f; }
    std::string languageTag() const override { return language; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void setTextInputArea(std::optional<engine::Rect> area) override { textInputArea = area; }
    void quit() override { hasQuit = true; }

    std::string language = "en";
    std::vector<std::string> openedUrls;
    std::optional<engine::Rect> textInputArea;
    bool hasQuit = false;

private:
    desktop::GlSurface _surface;
};

}  // namespace tests
