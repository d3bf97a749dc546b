/*
 * Reads attributes that need more than a plain lookup: a fallback, a translation, or a look at the
 * screen or the language. The functions keep no state, so the builders and the alignment can call
 * them in any order.
 */
#include "framework/layout/LayoutAttributes.h"

#include "framework/AppHooks.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Strings.h"

namespace qelvar {

using namespace engine;

// The sides are tested separately, so a size of -1 by 80 is as wide as the screen and 80 high.
Size getNodeSize(const Json& element) {
    const Size size = getSize(element, "size");
    const Size screen = visibleSize();
    return {size.width < 0 ? screen.width : size.width, size.height < 0 ? screen.height : size.height};
}

std::string getLocalizedText(const Json& element, std::string_view key) {
    return L_STR(getString(element, key));
}

std::string getFontName(const Json& element) {
    std::string font = getString(element, "font");
    if (!font.empty()) return font;
    return getBool(element, "bold") ? defaultBoldFontName() : defaultFontName();
}

// An explicit 0,0 cannot be told from a missing offset and also becomes (0, -2).
Vec2 getShadowOffset(const Json& element) {
    const Vec2 offset = getVec2(element, "shadowOffset");
    return offset == Vec2() ? Vec2(0, -2) : offset;
}

// The fallback is left to the caller: `createListView`, for one, turns an unknown name into
// `None`.
std::optional<ScrollView::Direction> getDirection(const Json& element) {
    const std::string name = getString(element, "dir");
    if (name == "horizontal") return ScrollView::Direction::Horizontal;
    if (name == "vertical") return ScrollView::Direction::Vertical;
    if (name == "both") return ScrollView::Direction::Both;
    return std::nullopt;
}

// A right-to-left language alone mirrors nothing; each element has to ask for it.
bool isMirrored(const Json& element, std::string_view flag) {
    return getBool(element, flag) && isRightToLeft();
}

}  // namespace qelvar
