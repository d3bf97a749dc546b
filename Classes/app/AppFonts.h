#pragma once

// The game's fonts. The framework asks for them by the names in framework/AppHooks.h.

/// The platform's default font.
inline constexpr char kSystemFontName[] = "";
inline constexpr char kSystemBoldFontName[] = "sans-serif-medium";

/// Has system fonts serve every language, for labels that are made from now on.
void disableTTF();
void enableTTF();
