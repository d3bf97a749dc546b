#pragma once

// The game's standard buttons: a coloured slab with a bold, outlined white label. They come autoreleased,
// with no text and no parent.

#include <string_view>

#include "framework/widgets/FlatButton.h"

/// "green", "blue", "orange" or "grey"; null for any other colour.
qelvar::FlatButton* makeCommonButton(std::string_view colorName, engine::Size size);

qelvar::FlatButton* makeGreenButton(engine::Size size);
