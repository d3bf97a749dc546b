#pragma once

// Whether the texts of a screen sit as well in a language as they do in English. Each stays inside what holds
// it, keeps the room it has there from its neighbours, is drawn at about the size that English gets, and
// keeps its quote marks on the lines of their words.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace tests {

/// What a text must stay inside.
struct TextHolder {
    /// "button", "row", "list", "panel" or "screen".
    std::string kind;
    engine::Rect box;
    /// Whether its edges can be seen, so that a text must also keep from them the room it has in English.
    bool hasEdges = false;
    /// How far its rounded ends reach in, at the left and the right; a text keeps out of half of them.
    float roundedEnds = 0;
    /// A list clips its rows along the way it scrolls; its texts need stay inside it only across.
    bool acrossOnly = false;
    bool vertical = true;
};

struct ShownText {
    /// Child indices from the screen's root, which lead to the same text in another language.
    std::string place;
    std::string text;
    /// Of its letters, in world points.
    engine::Rect ink;
    /// As wide as its letters, and as high as its lines.
    engine::Rect box;
    /// The height of an em, in world points.
    float size = 0;
    std::vector<std::string> lines;
    /// The nearest first.
    std::vector<TextHolder> holders;
};

/// Something drawn that the texts keep their distance from.
struct DrawnThing {
    std::string place;
    std::string description;
    /// Of the letters, for a text.
    engine::Rect box;
    bool isText = false;
};

struct ScreenTexts {
    std::vector<ShownText> texts;
    std::vector<DrawnThing> drawn;
};

/// The texts that `root` shows, and all that is drawn there. The texts also keep clear of what is drawn in
/// `clearOf`, nodes elsewhere on the screen.
ScreenTexts readTexts(const engine::Node& root, const std::vector<const engine::Node*>& clearOf = {});

/// Texts, by their English, that the game draws at a size or in a place of its own.
struct OwnLooks {
    /// Left out of the comparison of sizes.
    std::set<std::string> sizes;
    /// They may leave what holds them, or come near its edges.
    std::set<std::string> places;
};

/// One line for each fault of `shown`, measured against `english`, the same screen in English.
std::vector<std::string> findFitFaults(const ScreenTexts& english, const ScreenTexts& shown,
                                       const OwnLooks& own = {});

}  // namespace tests
