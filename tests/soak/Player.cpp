#include "tests/soak/Player.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "framework/text/Format.h"

namespace soak {

using nlohmann::json;
using qelvar::formatText;

namespace {

constexpr char kItemClass[] = "TreasureWidget";
/// A kind of item in the list under the picture, with "found/all" in a label.
constexpr char kKindClass[] = "TreasureProgressWidget";
/// The ring of the places of the whole picture found, with "found/all".
constexpr char kProgressClass[] = "TreasureProgressTimer";
constexpr char kFirstScreen[] = "SplashScene";
/// The playing field, which holds the items still to find.
constexpr char kFieldClass[] = "PictureWidget";
/// A picture of the home screen's list, whose button plays it, and the list.
constexpr char kPictureClass[] = "PuzzleWidget";
constexpr char kPictureListClass[] = "PuzzleListView";
/// What shows while a reward is being paid.
const char* const kRewardClasses[] = {"WinRewardDialog",     "GameGiftRewardDialog", "ChallengeDoneDialog",
                                      "EventTaskDoneDialog", "DailyTaskDoneDialog",  "BonusDialog",
                                      "RewardAnimation"};
/// The buttons of a reward dialog: the plain claim, and the one after an advertisement.
const char* const kClaimButtons[] = {"btn_claim", "btn_claim_ad"};
/// What the tutorial points at the item with, which alone it lets the player find.
constexpr char kGuideArrow[] = "arrow";
/// The frame, in design points, and the part of it between the game's bars where the picture takes touches.
constexpr float kWidth = 750;
constexpr float kPictureBottom = 260;
constexpr float kPictureTop = 1200;
constexpr float kMiddleX = kWidth / 2;
constexpr float kMiddleY = 700;
constexpr float kLongestDrag = 300;

constexpr double kGlance = 0.25;
constexpr double kPatience = 30;

// Out of 100: how often a step does each; where no item can be found, the first two are taps on buttons.
constexpr int kFindChance = 70;
constexpr int kDragChance = 12;
constexpr int kBackChance = 5;
constexpr int kAwayChance = 3;
/// Out of 100: how often a player who heads for rewards taps one where it shows; else it taps at random, as
/// it must to close what hides it.
constexpr int kAimChance = 75;
/// One in so many taps on a button goes to the first.
constexpr int kFirstButtonOdds = 3;

bool isVisible(const json& node) {
    return node.value("visible", false) && node.value("opacity", 255) > 0;
}

std::string classOf(const json& node) {
    return node.value("class", "");
}

/// By reference: a copy of each node's children would copy the whole tree again at each depth.
const json& childrenOf(const json& node) {
    static const json none = json::array();
    const auto children = node.find("children");
    return children == node.end() ? none : *children;
}

bool isButton(const json& node) {
    return classOf(node).find("Button") != std::string::npos;
}

/// Where a touch lands on it. An item is drawn around its position, which its box starts at.
std::pair<float, float> centreOf(const json& node) {
    const json& box = node["box"];
    if (classOf(node) == kItemClass) return {box[0].get<float>(), box[1].get<float>()};
    return {box[0].get<float>() + box[2].get<float>() / 2, box[1].get<float>() + box[3].get<float>() / 2};
}

void collect(const json& node, Player::Seen& seen, bool inPicture = false, bool inField = false) {
    if (!node.value("visible", false)) return;
    // A node's opacity is its own, which its children need not take: a dialog with no dimming has none.
    if (isVisible(node)) {
        if (classOf(node) == kItemClass) seen.items.push_back(node);
        if (classOf(node) == kItemClass && inField) seen.hidden.push_back(node);
        if (isButton(node)) seen.buttons.push_back(node);
        if (isButton(node) && inPicture) seen.pictures.push_back(node);
        if (node.value("name", "") == kGuideArrow) seen.arrow = centreOf(node);
        if (classOf(node) == kPictureListClass) seen.pictureList = node["box"];
    }
    inPicture = inPicture || classOf(node) == kPictureClass;
    inField = inField || classOf(node) == kFieldClass;
    for (const json& child : childrenOf(node)) collect(child, seen, inPicture, inField);
}

bool isInside(const json& node, const json& box) {
    const auto [x, y] = centreOf(node);
    return x > box[0].get<float>() && x < box[0].get<float>() + box[2].get<float>() &&
           y > box[1].get<float>() && y < box[1].get<float>() + box[3].get<float>();
}

bool paysReward(const json& node) {
    if (!isVisible(node)) return false;
    if (std::ranges::find(kRewardClasses, classOf(node)) != std::end(kRewardClasses)) return true;
    return std::ranges::any_of(childrenOf(node), [](const json& child) { return paysReward(child); });
}

/// From a label of the node's or one of its children's that reads "found/all".
std::optional<Player::Kind> fraction(const json& node, const std::string& name) {
    const std::string text = node.value("text", "");
    if (const size_t slash = text.find('/'); slash != std::string::npos && slash > 0) {
        return Player::Kind{.name = name,
                            .found = std::stoi(text.substr(0, slash)),
                            .total = std::stoi(text.substr(slash + 1))};
    }
    for (const json& child : childrenOf(node)) {
        if (auto found = fraction(child, name)) return found;
    }
    return std::nullopt;
}

/// The item that the guide points at.
const json& nearest(const std::vector<json>& items, std::pair<float, float> point) {
    const auto distance = [point](const json& item) {
        const auto [x, y] = centreOf(item);
        return (x - point.first) * (x - point.first) + (y - point.second) * (y - point.second);
    };
    return *std::ranges::min_element(items, {}, distance);
}

bool isOnScreen(const json& node) {
    const auto [x, y] = centreOf(node);
    return x > 0 && x < kWidth && y > kPictureBottom && y < kPictureTop;
}

/// Whether a tap on the item would reach it, and not a button over it.
bool isInReach(const json& item, const std::vector<json>& buttons) {
    return isOnScreen(item) && std::ranges::none_of(buttons, [&item](const json& button) {
               return isInside(item, button["box"]);
           });
}

}  // namespace

bool Player::run(const std::string& command, RealClock::time_point deadline) {
    const auto answer = _drive.run(command, deadline);
    return answer.has_value();
}

bool Player::wait(double seconds, RealClock::time_point deadline) {
    return run(formatText("wait %f", seconds), deadline);
}

std::optional<json> Player::tree(RealClock::time_point deadline) {
    auto answer = _drive.run("tree", deadline);
    if (!answer || !answer->contains("tree")) return std::nullopt;
    _screen = classOf((*answer)["tree"]);
    _showsReward = paysReward((*answer)["tree"]);
    readPicture((*answer)["tree"]);
    return std::move((*answer)["tree"]);
}

void Player::readPicture(const json& scene) {
    std::vector<Kind> kinds;
    _progress.reset();
    const std::function<void(const json&)> visit = [&](const json& node) {
        if (classOf(node) == kKindClass) {
            if (auto kind = fraction(node, node.value("name", ""))) kinds.push_back(*kind);
        }
        if (classOf(node) == kProgressClass) _progress = fraction(node, "");
        for (const json& child : childrenOf(node)) visit(child);
    };
    visit(scene);
    if (!kinds.empty()) _kinds = kinds;
    if (kinds.empty()) _progress.reset();
    if (_progress) _progress->name = kinds.front().name.substr(0, kinds.front().name.find('/'));
}

bool Player::tap(const json& node, RealClock::time_point deadline) {
    const auto [x, y] = centreOf(node);
    return run(formatText("tap %f %f", x, y), deadline);
}

bool Player::drag(RealClock::time_point deadline) {
    return drag(_chance.real(-kLongestDrag, kLongestDrag), _chance.real(-kLongestDrag, kLongestDrag),
                deadline);
}

bool Player::dragToward(const json& item, RealClock::time_point deadline) {
    const auto [x, y] = centreOf(item);
    return drag(std::clamp(kMiddleX - x, -kLongestDrag, kLongestDrag),
                std::clamp(kMiddleY - y, -kLongestDrag, kLongestDrag), deadline);
}

bool Player::drag(float dx, float dy, RealClock::time_point deadline) {
    return run(formatText("down 0 %f %f", kMiddleX, kMiddleY), deadline) &&
           run(formatText("move 0 %f %f", kMiddleX + dx / 2, kMiddleY + dy / 2), deadline) &&
           run(formatText("move 0 %f %f", kMiddleX + dx, kMiddleY + dy), deadline) && run("up 0", deadline);
}

bool Player::step(RealClock::time_point deadline) {
    const auto scene = tree(deadline);
    if (!scene) return false;
    Seen seen;
    collect(*scene, seen);
    std::ranges::copy_if(seen.items, std::back_inserter(seen.outOfReach),
                         [](const json& item) { return !isOnScreen(item); });
    std::erase_if(seen.items, [](const json& item) { return !isOnScreen(item); });
    return act(seen, deadline) && wait(_chance.real(kGlance, 4 * kGlance), deadline);
}

std::optional<bool> Player::aim(const Seen& seen, RealClock::time_point deadline) {
    if (!_eager || _chance.integer(0, 99) >= kAimChance) return std::nullopt;
    std::vector<json> claims;
    std::ranges::copy_if(seen.buttons, std::back_inserter(claims), [](const json& button) {
        return std::ranges::find(kClaimButtons, button.value("name", "")) != std::end(kClaimButtons);
    });
    if (!claims.empty())
        return tap(claims[_chance.integer(0, static_cast<int>(claims.size()) - 1)], deadline);
    if (seen.pictures.empty() || !seen.pictureList.is_array()) return std::nullopt;
    const auto shown = std::ranges::find_if(
        seen.pictures, [&](const json& button) { return isInside(button, seen.pictureList); });
    if (shown != seen.pictures.end()) return tap(*shown, deadline);
    return dragToward(seen.pictures.front(), deadline);
}

std::optional<bool> Player::hunt(const Seen& seen, RealClock::time_point deadline) {
    if (!_hunting || seen.hidden.empty()) return std::nullopt;
    std::vector<json> reachable;
    std::ranges::copy_if(seen.hidden, std::back_inserter(reachable),
                         [&seen](const json& item) { return isInReach(item, seen.buttons); });
    if (reachable.empty()) return dragToward(pick(seen.hidden), deadline);
    return tap(seen.arrow ? nearest(reachable, *seen.arrow) : pick(reachable), deadline);
}

bool Player::act(const Seen& seen, RealClock::time_point deadline) {
    if (const auto hunted = hunt(seen, deadline)) return *hunted;
    if (const auto aimed = aim(seen, deadline)) return *aimed;
    const int roll = _chance.integer(0, 99);
    if (!seen.items.empty()) {
        if (roll < kFindChance)
            return tap(seen.arrow ? nearest(seen.items, *seen.arrow) : pick(seen.items), deadline);
        if (roll < kFindChance + kDragChance) return drag(deadline);
    } else if (roll < kFindChance && !seen.outOfReach.empty()) {
        return dragToward(nearest(seen.outOfReach, {kMiddleX, kMiddleY}), deadline);
    } else if (roll < kFindChance + kDragChance && !seen.buttons.empty()) {
        return tap(pick(seen.buttons), deadline);
    }
    if (roll < kFindChance + kDragChance + kBackChance) return run("key back", deadline);
    if (roll < kFindChance + kDragChance + kBackChance + kAwayChance) {
        return run("background", deadline) && wait(kGlance, deadline) && run("foreground", deadline);
    }
    return seen.buttons.empty() || tap(pick(seen.buttons), deadline);
}

const json& Player::pick(const std::vector<json>& nodes) {
    // The first in drawing order is most often what the screen is for, such as the home screen's picture.
    if (_chance.integer(0, kFirstButtonOdds - 1) == 0) return nodes.front();
    return nodes[_chance.integer(0, static_cast<int>(nodes.size()) - 1)];
}

Player::Reached Player::reachPlayable(RealClock::time_point deadline,
                                      const std::function<void()>& afterWait) {
    for (double waited = 0; waited < kPatience; waited += kGlance) {
        if (!wait(kGlance, deadline)) return Reached::CutOff;
        afterWait();
        const auto scene = tree(deadline);
        if (!scene) return Reached::CutOff;
        Seen seen;
        collect(*scene, seen);
        if (_screen != kFirstScreen && !_screen.empty() && (!seen.items.empty() || !seen.buttons.empty())) {
            return Reached::Playable;
        }
    }
    return Reached::Stuck;
}

}  // namespace soak
