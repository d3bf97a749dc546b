/*
 * Builds the standard buttons from a table of palettes: the colour name picks a row, and that row
 * tints the shared slab picture and the label's outlines. Another colour needs only another row.
 */
#include "Classes/ui/CommonButtons.h"

#include <algorithm>

#include "framework/nodes/Factories.h"

using namespace engine;
using qelvar::FlatButton;

namespace {

// Holds just what differs between the colours. The pressed text colour is the same for them all,
// and so stands apart.
struct Palette {
    std::string_view name;
    Color slab;
    Color outline;
    Color pressedOutline;
};

constexpr Palette kPalettes[] = {
    {"green", {59, 216, 14}, {36, 129, 8}, {32, 96, 13}},
    {"blue", {5, 144, 241}, {2, 82, 158}, {11, 66, 117}},
    {"orange", {255, 209, 26}, {170, 104, 0}, {126, 81, 10}},
    {"grey", {220, 220, 220}, {112, 112, 112}, {90, 90, 90}},
};

constexpr Rect kSlabCapInsets{60, 60, 3, 3};
constexpr Color kPressedTextColor{204, 204, 204};

}  // namespace

FlatButton* makeCommonButton(std::string_view colorName, Size size) {
    // The match is exact, so "Green" finds nothing and gives null.
    const auto* palette = std::ranges::find(kPalettes, colorName, &Palette::name);
    if (palette == std::end(kPalettes)) return nullptr;

    auto* button = qelvar::create<FlatButton>();
    button->setContentSize(size);
    button->setBackground("common/btn_common", kSlabCapInsets);
    // One slab colour serves for both arguments. The settings further down change the label on a
    // press.
    button->setBackgroundImgColor(palette->slab, palette->slab);

    button->enableBold();
    button->setFontSize(52);
    button->enableOutline(palette->outline, 3);
    button->setClickTextOutlineColor(palette->pressedOutline);
    button->setClickTextColor(kPressedTextColor);
    // The slab's face lies above its lower edge, and sinks when pressed.
    button->setLabelOffset({0, 10});
    button->setClickInnerOffset({0, -6});
    return button;
}

FlatButton* makeGreenButton(Size size) {
    return makeCommonButton("green", size);
}
