#pragma once

#include <optional>
#include <string>

namespace content {

/// Each part is from 0 to 1.
struct Rgb {
    /// From "#rrggbb".
    static std::optional<Rgb> parse(const std::string& text);

    std::string text() const;
    /// Towards a warm white for a share above 0, and towards a cool dark below, as sun and shade do.
    Rgb lit(double share) const;

    double red = 0;
    double green = 0;
    double blue = 0;
};

}  // namespace content
