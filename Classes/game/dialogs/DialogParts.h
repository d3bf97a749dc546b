#pragma once

// What the dialogs that celebrate something have in common.

#include <string_view>

#include "engine/text/Label.h"

inline constexpr int kFireworksZOrder = 100;
/// What shows of a picture in "done/img_frame.png".
inline constexpr engine::Size kFramedPictureSize{312, 390};

/// Shows the picture in the middle of the frame, with round corners. Nothing happens without a frame.
void putInFrame(engine::Node* frame, engine::Node* picture);

/// Writes on a ribbon that is 518 wide, `rise` above its middle.
engine::Label* addRibbonTitle(engine::Node* ribbon, std::string_view text, float size, float rise);
