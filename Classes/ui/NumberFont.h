#pragma once

/// For counts and amounts, which look the same in every language.
inline constexpr char kNumberFont[] = "fonts/Nunito-Black.ttf";
