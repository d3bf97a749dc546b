/*
 * Turns a placed picture item, or an animated kind, into a JSON skeleton with two bones and one
 * slot. skeletonOfPart builds these with a "loop" animation, for which keysOf thins out the poses
 * of the motion. skeletonOfKind calls it with a bare item and adds more animations to the result,
 * so a change to the part's layout reaches the kinds too.
 */
#include "content/builder/pictures/output/Skeletons.h"

#include <nlohmann/json.hpp>

namespace content {
namespace {

/// The found pop-up shows a still picture in a square of this size, and this far above a skeleton's origin.
constexpr double kPopupSize = 80;
constexpr double kPopupRise = 30;

/// The animations that all kinds share.
constexpr const char* kKindAnimations = R"({
    "click": {"scale": {"body": [[0, 1, "out"], [0.12, [1.3, 0.8], "inOut"], [0.26, [0.9, 1.2], "inOut"], [0.4, 1]]}},
    "jump": {"move": {"body": [[0, [0, 0], "out"], [0.2, [0, 22], "in"], [0.4, [0, 0]]]},
             "scale": {"body": [[0, [0.9, 1.1]], [0.36, 1], [0.44, [1.15, 0.85], "out"], [0.56, 1]]}},
    "loop_2": {"scale": {"body": [[0, 1, "inOut"], [0.9, [1.03, 0.96], "inOut"], [1.8, 1]]}}
})";

Json pairOf(double x, double y) {
    return {rounded(x), rounded(y)};
}

/// Skeletons have y upwards.
Json offsetOf(Point point) {
    return pairOf(point.x, -point.y);
}

std::string whiteWith(double opacity) {
    // Room for '#', six letters f, two hex digits and the closing zero. The cast below cuts off
    // the fraction: 0.5 gives 127.5, then "7f".
    char text[10];
    std::snprintf(text, sizeof text, "#ffffff%02x",
                  static_cast<unsigned char>(std::clamp(opacity, 0.0, 1.0) * 255));
    return text;
}

/// Without the keys that lie between two of the same value.
template <class ValueOf>
Json keysOf(const Motion& motion, const ValueOf& valueOf) {
    std::vector<Json> values;
    for (const Pose& pose : motion.poses) values.push_back(valueOf(pose));
    Json keys = Json::array();
    for (size_t index = 0; index < values.size(); ++index) {
        const bool isEnd = index == 0 || index + 1 == values.size();
        // The values a, a, a, b keep their first, third and fourth key; without the third, the
        // change to b would begin at the first. isEnd is tested first to keep index - 1 and index
        // + 1 in range.
        if (isEnd || values[index] != values[index - 1] || values[index] != values[index + 1]) {
            keys.push_back(Json::array({rounded(motion.timeOf(index)), values[index]}));
        }
    }
    return keys;
}

Json animationOf(const Motion& motion) {
    Json animation;
    animation["move"]["body"] = keysOf(motion, [](const Pose& pose) { return offsetOf(pose.offset); });
    animation["rotate"]["body"] = keysOf(motion, [](const Pose& pose) { return rounded(pose.turn); });
    animation["scale"]["body"] =
        keysOf(motion, [](const Pose& pose) { return pairOf(pose.scale.x, pose.scale.y); });
    animation["color"]["body"] = keysOf(motion, [](const Pose& pose) { return whiteWith(pose.opacity); });
    return animation;
}

}  // namespace

Json skeletonOfPart(const Item& item) {
    const Look& look = *item.look;
    const Json body{{"name", "body"},
                    {"parent", "root"},
                    {"at", offsetOf(item.at)},
                    {"rotate", rounded(item.turn)},
                    {"scale", pairOf(item.isFlipped ? -item.scale : item.scale, item.scale)}};
    // Half the size minus the anchor leads from the anchor to the middle: a look of 100 by 60
    // anchored at (50, 60) gives (0, -30), written as [0, 30]. The scale turns bitmap pixels back
    // into points.
    const Json attachment{
        {"name", look.name}, {"at", offsetOf(look.size() * 0.5 - look.anchor)}, {"scale", 1.0 / kResolution}};
    Json skeleton;
    skeleton["size"] = pairOf(look.size().x, look.size().y);
    skeleton["bones"] = Json::array({{{"name", "root"}}, body});
    skeleton["slots"] =
        Json::array({{{"name", "body"}, {"bone", "body"}, {"attachments", Json::array({attachment})}}});
    skeleton["animations"]["loop"] = animationOf(item.motion);
    return skeleton;
}

Json skeletonOfKind(const Kind& kind) {
    Json skeleton = skeletonOfPart({.look = kind.look, .motion = kind.loop});
    Json& animations = skeleton["animations"];
    // Merges by name, so the "loop" from skeletonOfPart stays, as the shared ones have no such
    // key.
    animations.update(Json::parse(kKindAnimations));
    const Point size = kind.look->size();
    // "stop" drives root, while the others drive body. The longer side sets its scale: a look of
    // 160 by 100 gets 0.5.
    animations["stop"]["move"]["root"] = Json::array({{0, pairOf(0, kPopupRise)}});
    animations["stop"]["scale"]["root"] = Json::array({{0, rounded(kPopupSize / std::max(size.x, size.y))}});
    return skeleton;
}

double rounded(double number) {
    return std::round(number * 1000) / 1000;
}

}  // namespace content
