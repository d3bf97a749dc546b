#include "framework/xml/Attributes.h"

#include "framework/nodes/Nodes.h"
#include "framework/text/Split.h"
#include "framework/util/Colors.h"

namespace qelvar {

using namespace engine;

namespace {

float parseLength(const std::string& field, float screenLength) {
    const float number = leadingFloat(field);
    return field.find('%') == field.npos ? number : screenLength * number / 100;
}

void parsePair(std::string_view text, float& horizontal, float& vertical) {
    const std::vector<std::string> fields = split(text, ',');
    if (fields.size() > 0) horizontal = parseLength(fields[0], visibleSize().width);
    if (fields.size() > 1) vertical = parseLength(fields[1], visibleSize().height);
}

}  // namespace

std::string elementType(const Json& element) {
    return opt(element, "type", "");
}

JsonRefs childElements(const Json& element) {
    return elements(member(element, "children"));
}

bool hasAttribute(const Json& element, std::string_view key) {
    return hasMember(element, key);
}

std::string getString(const Json& element, std::string_view key) {
    std::string text = opt(element, key, "");
    replaceAll(text, "\\n", "\n");
    return text;
}

float getFloat(const Json& element, std::string_view key, float fallback) {
    return hasAttribute(element, key) ? leadingFloat(getString(element, key)) : fallback;
}

int getInt(const Json& element, std::string_view key, int fallback) {
    return hasAttribute(element, key) ? leadingInt(getString(element, key)) : fallback;
}

bool getBool(const Json& element, std::string_view key, bool fallback) {
    const std::string text = getString(element, key);
    if (text == "true" || text == "True") return true;
    if (text == "false" || text == "False") return false;
    return fallback;
}

Vec2 getVec2(const Json& element, std::string_view key) {
    Vec2 point{0, 0};
    parseVec2(getString(element, key), point);
    return point;
}

Size getSize(const Json& element, std::string_view key) {
    Size size;
    parseSize(getString(element, key), size);
    return size;
}

Rect getRect(const Json& element, std::string_view key) {
    std::vector<float> numbers;
    parseFloats(getString(element, key), numbers);
    if (numbers.size() != 4) return {};
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Color getColor(const Json& element, std::string_view key) {
    return toColor4B(getString(element, key));
}

void parseVec2(std::string_view text, Vec2& point) {
    parsePair(text, point.x, point.y);
}

void parseSize(std::string_view text, Size& size) {
    parsePair(text, size.width, size.height);
}

}  // namespace qelvar
