#pragma once

// The layout elements that show or take text. Each function gives the autoreleased node with its own
// attributes applied, or null with a log line.

#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/EditBox.h"
#include "framework/util/Json.h"

namespace qelvar {

engine::Label* createLabel(const Json& element);
engine::Label* createBMFontLabel(const Json& element);
engine::RichText* createRichText(const Json& element);
engine::EditBox* createEditBox(const Json& element);

}  // namespace qelvar
