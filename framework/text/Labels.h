#pragma once

// Every label is made here, so that one place chooses between the app's font files and the system's fonts.
// The factories give an autoreleased label, which they add to the parent unless that is null.

#include <string>
#include <string_view>

#include "engine/text/Label.h"

namespace qelvar {

// In whichever font serves the current language.
engine::Label* makeLabel(engine::Node* parent, std::string_view text, float size, engine::Color color = {});
engine::Label* makeBoldLabel(engine::Node* parent, std::string_view text, float size,
                             engine::Color color = {});
engine::Label* makeLightLabel(engine::Node* parent, std::string_view text, float size,
                              engine::Color color = {});

engine::Label* makeSystemLabel(engine::Node* parent, std::string_view text, float size,
                               engine::Color color = {});
engine::Label* makeBoldSystemLabel(engine::Node* parent, std::string_view text, float size,
                                   engine::Color color = {});

/// `font` is the path of a ".ttf" asset, or a bare name that stands for "fonts/<name>.ttf".
engine::Label* makeTTF(engine::Node* parent, std::string_view text, const std::string& font, float size,
                       engine::Color color = {});

/// Null when the font cannot be loaded.
engine::Label* makeBMFontLabel(engine::Node* parent, std::string_view text, const std::string& fontFile);

// A label in a system font stays in one, and a bitmap label is left as it is.
void setBold(engine::Label* label, bool bold);
void setLight(engine::Label* label, bool light);
void setFontSize(engine::Label* label, float size);
/// 0 for a bitmap label.
float getFontSize(const engine::Label* label);

/// Sets the label's scale: 1, or less when it would be wider than `width`.
void shrinkToWidth(engine::Label* label, float width);

/// Wraps the text at the box's width, shrinks its font until it fits or is down to `minFontSize`, and then
/// scales the label if it is still too large.
void scaleToFit(engine::Label* label, engine::Size box, float minFontSize);

}  // namespace qelvar
