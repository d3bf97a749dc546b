#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// What the engine asks of the program that runs it. The host keeps an OpenGL ES 2 context with a stencil
/// buffer current on the engine thread for as long as the engine lives.
class Host {
public:
    virtual ~Host() = default;

    /// The drawing surface, in pixels.
    virtual Size frameSize() const = 0;
    virtual float dotsPerInch() const = 0;

    /// The device's language tag, such as "de" or "zh-Hant-TW".
    virtual std::string languageTag() const = 0;

    /// Opens an address outside the app.
    virtual void openUrl(const std::string& url) = 0;

    /// Starts text input for a field at this place of the frame (pixels from the top left), or ends it.
    virtual void setTextInputArea(std::optional<Rect> area) = 0;

    /// Ends the program after the current frame.
    virtual void quit() = 0;
};

}  // namespace engine
