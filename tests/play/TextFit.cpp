#include "tests/play/TextFit.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/render/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "framework/dialogs/DialogBase.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/widgets/FlatButton.h"
#include "tests/driver/SceneReport.h"

namespace tests {

using namespace engine;
using qelvar::formatText;

namespace {

/// Smaller than this share of the size that English gets, a text is hard to read beside the others.
constexpr float kSmallestShare = 0.7f;
/// A text may come nearer to its neighbours than in English, but keeps half of that room, and in any case
/// this much: across, where letters would touch, and along the lines of a column, where a line would be
/// pressed onto what lies under or over it.
constexpr float kRoomBeside = 16;
constexpr float kRoomAboveAndBelow = 24;
/// Less room than this in English is a touch that the design allows, and that the taller lines of another
/// script may close.
constexpr float kLeastRoomKept = 4.5f;
/// Below this, a node is shrunk away.
constexpr float kLeastScale = 0.01f;
/// Rounding of the layout.
constexpr float kSlack = 0.5f;

// ---- Reading

Rect inWorld(const Node& node, Rect local) {
    return transformRect(node.toWorldTransform(), local);
}

/// How much the node is enlarged on the screen, along the axis where it is enlarged least.
float worldScale(const Node& node) {
    const Transform toWorld = node.toWorldTransform();
    return std::min(glm::length(glm::vec2(toWorld[0])), glm::length(glm::vec2(toWorld[1])));
}

std::vector<std::string> linesOf(const std::string& text, const TextLayout& layout) {
    std::vector<size_t> starts = layout.lineStarts();
    starts.push_back(text.size());
    std::vector<std::string> lines;
    for (size_t i = 0; i + 1 < starts.size(); ++i)
        lines.push_back(text.substr(starts[i], starts[i + 1] - starts[i]));
    return lines;
}

bool hasArea(const Rect& box) {
    return box.width > 0 && box.height > 0;
}

/// Of the images of a button, the one that shows its shape, if any.
const Node* backgroundOf(const qelvar::FlatButton& button) {
    const Rect whole = button.worldBox();
    for (const auto& child : button.children()) {
        if (child.get() == button.icon() || !child->isVisible()) continue;
        if (!dynamic_cast<const Sprite*>(child.get())) continue;
        const Rect box = child->worldBox();
        if (box.width * box.height >= whole.width * whole.height / 2) return child.get();
    }
    return nullptr;
}

/// The list whose rows the node is one of, if any.
const ScrollView* listOfRow(const Node& node) {
    const Node* container = node.parent();
    const auto* list = container ? dynamic_cast<const ScrollView*>(container->parent()) : nullptr;
    return list && list->innerContainer() == container ? list : nullptr;
}

std::vector<TextHolder> holdersOf(const Node& text, const Node& root) {
    std::vector<TextHolder> holders;
    bool held = false;
    for (const Node* node = &text; node != &root && node->parent(); node = node->parent()) {
        const Node& above = *node->parent();
        if (const ScrollView* list = listOfRow(above)) {
            const bool vertical = list->direction() != ScrollView::Direction::Horizontal;
            holders.push_back(
                {.kind = "list", .box = list->worldBox(), .acrossOnly = true, .vertical = vertical});
        }
        if (const auto* button = dynamic_cast<const qelvar::FlatButton*>(&above); button && !held) {
            const Node* background = backgroundOf(*button);
            const auto* slices = dynamic_cast<const NineSlice*>(background);
            holders.push_back({.kind = "button",
                               .box = background ? background->worldBox() : button->worldBox(),
                               .hasEdges = background != nullptr,
                               .roundedEnds = slices ? slices->capInsets().x * worldScale(*slices) : 0});
            // The button is the text's panel; it may stand outside the panel under it.
            held = true;
        } else if (listOfRow(above)) {
            if (!held) holders.push_back({.kind = "row", .box = above.worldBox()});
            held = true;
        } else if (held) {
            // A ribbon or a badge may stand out of the panel under it.
        } else if (dynamic_cast<const NineSlice*>(&above)) {
            holders.push_back({.kind = "panel", .box = above.worldBox(), .hasEdges = true});
            held = true;
        } else if (dynamic_cast<const qelvar::DialogBase*>(above.parent()) && hasArea(above.worldBox())) {
            holders.push_back({.kind = "panel", .box = above.worldBox()});
            held = true;
        }
    }
    // A list lets its rows go off the screen along the way it scrolls.
    const auto list = std::ranges::find(holders, "list", &TextHolder::kind);
    holders.push_back({.kind = "screen",
                       .box = Rect::from({0, 0}, qelvar::visibleSize()),
                       .hasEdges = true,
                       .acrossOnly = list != holders.end(),
                       .vertical = list == holders.end() || list->vertical});
    return holders;
}

std::string describe(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return '"' + label->text() + '"';
    if (const auto* rich = dynamic_cast<const RichText*>(&node)) return '"' + rich->text() + '"';
    const nlohmann::json facts = describeNode(node);
    if (!node.name().empty()) return node.name();
    return facts.value("image", facts.value("class", std::string("a node")));
}

/// Of what trimming has left of its picture, which leaves out most of its clear border.
Rect shownBox(const Sprite& sprite) {
    const TextureRegion& picture = sprite.region();
    if (dynamic_cast<const NineSlice*>(&sprite) || !hasArea(Rect::from({}, picture.originalSize)))
        return sprite.worldBox();
    const Size box = sprite.contentSize();
    const Vec2 stretch{box.width / picture.originalSize.width, box.height / picture.originalSize.height};
    Rect shown = picture.trimmedBox();
    if (sprite.isFlippedX()) shown.x = picture.originalSize.width - shown.maxX();
    return inWorld(sprite, {shown.x * stretch.x, shown.y * stretch.y, shown.width * stretch.x,
                            shown.height * stretch.y});
}

struct Reader {
    const Node& root;
    ScreenTexts screen;

    void read(const Node& node, const std::string& place) {
        if (!node.isVisible() || worldScale(node) < kLeastScale) return;
        // What does not pass its opacity on may still have children to be seen.
        const bool seen = node.displayedOpacity() > 0;
        if (!seen && node.cascadesOpacity()) return;
        if (seen) readText(node, place);
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && seen) {
            const Rect box = shownBox(*sprite);
            if (hasArea(box)) screen.drawn.push_back({place, describe(node), box});
        }
        for (size_t i = 0; i < node.children().size(); ++i)
            read(*node.children()[i], place + "/" + std::to_string(i));
    }

    void readText(const Node& node, const std::string& place) {
        const TextLayout* layout = nullptr;
        std::string text;
        float fontSize = 0;
        // An outline is part of the letters, a shadow is not.
        TextEffects outline;
        if (const auto* label = dynamic_cast<const Label*>(&node);
            label && label->kind() != Label::Kind::Bitmap) {
            layout = &label->layout();
            text = label->text();
            fontSize = label->fontSize();
            outline.outline = label->effects().outline;
        } else if (const auto* rich = dynamic_cast<const RichText*>(&node)) {
            layout = &rich->layout();
            text = rich->text();
            fontSize = rich->fontSize();
        }
        if (!layout || text.empty()) return;
        Rect letters = layout->paintedBox(outline);
        if (!hasArea(letters)) return;
        const float top = node.contentSize().height;
        letters.y += top;
        const Rect lines{letters.x, top - layout->size().height, letters.width, layout->size().height};
        const Rect ink = inWorld(node, letters);
        screen.drawn.push_back({place, '"' + text + '"', ink, true});
        screen.texts.push_back({.place = place,
                                .text = text,
                                .ink = ink,
                                .box = inWorld(node, lines),
                                .size = fontSize * worldScale(node),
                                .lines = linesOf(text, *layout),
                                .holders = holdersOf(node, root)});
    }
};

// ---- Judging

/// How far apart two boxes are along x and along y; less than 0 where they overlap.
Vec2 separation(const Rect& a, const Rect& b) {
    return {std::max(a.x - b.maxX(), b.x - a.maxX()), std::max(a.y - b.maxY(), b.y - a.maxY())};
}

/// Of the left, right, bottom and top edges.
std::array<float, 4> margins(const Rect& inner, const Rect& outer) {
    return {inner.x - outer.x, outer.maxX() - inner.maxX(), inner.y - outer.y, outer.maxY() - inner.maxY()};
}

constexpr std::array<const char*, 4> kSides{"left", "right", "bottom", "top"};

/// The room a text must keep where English has `english`.
float roomToKeep(float english, bool across) {
    if (english < kLeastRoomKept) return 0;
    return std::min(english / 2, across ? kRoomBeside : kRoomAboveAndBelow);
}

struct Judge {
    const ScreenTexts& english;
    const OwnLooks& own;
    std::vector<std::string> faults;

    template <class... Args>
    void fault(const ShownText& text, const char* form, Args... args) {
        // Once for all the stars of a row, say.
        std::string line = '"' + text.text + "\" " + formatText(form, args...);
        if (std::ranges::find(faults, line) == faults.end()) faults.push_back(std::move(line));
    }

    void judge(const ShownText& text, const ScreenTexts& shown) {
        judgeQuotes(text);
        const auto same = std::ranges::find(english.texts, text.place, &ShownText::place);
        const bool ownPlace = same != english.texts.end() && own.places.contains(same->text);
        if (!ownPlace) judgeHolders(text);
        if (same == english.texts.end()) return;
        judgeSize(text, *same);
        if (!ownPlace) judgeMargins(text, *same);
        judgeNeighbours(text, *same, shown);
    }

    void judgeHolders(const ShownText& text) {
        for (const TextHolder& holder : text.holders) {
            const auto room = margins(text.ink, holder.box);
            for (size_t side = 0; side < room.size(); ++side) {
                const bool alongList = holder.acrossOnly && (side >= 2) == holder.vertical;
                if (!alongList && side < 2 && room[side] >= 0 && room[side] < holder.roundedEnds / 2 - kSlack)
                    fault(
                        text,
                        "reaches into the rounded %s end of its %s: %.0f from its edge, in an end %.0f wide",
                        kSides[side], holder.kind, room[side], holder.roundedEnds);
                if (alongList || room[side] >= -kSlack) continue;
                fault(text,
                      "leaves its %s by %.0f at the %s (%.0f..%.0f, %.0f..%.0f in %.0f..%.0f, %.0f..%.0f)",
                      holder.kind, -room[side], kSides[side], text.ink.x, text.ink.maxX(), text.ink.y,
                      text.ink.maxY(), holder.box.x, holder.box.maxX(), holder.box.y, holder.box.maxY());
            }
        }
    }

    void judgeSize(const ShownText& text, const ShownText& inEnglish) {
        if (own.sizes.contains(inEnglish.text) || inEnglish.size <= 0) return;
        const float share = text.size / inEnglish.size;
        if (share < kSmallestShare)
            fault(text, "is drawn at %.1f, %.0f %% of the %.1f of English \"%s\"", text.size, share * 100,
                  inEnglish.size, inEnglish.text);
    }

    void judgeMargins(const ShownText& text, const ShownText& inEnglish) {
        if (text.holders.size() != inEnglish.holders.size()) return;
        for (size_t i = 0; i < text.holders.size(); ++i) {
            const TextHolder& holder = text.holders[i];
            if (!holder.hasEdges) continue;
            const auto room = margins(text.box, holder.box);
            const auto roomInEnglish = margins(inEnglish.box, inEnglish.holders[i].box);
            for (size_t side = 0; side < room.size(); ++side) {
                const bool alongList = holder.acrossOnly && (side >= 2) == holder.vertical;
                const float least = roomToKeep(roomInEnglish[side], side < 2);
                if (alongList || room[side] < 0 || room[side] >= least - kSlack) continue;
                fault(text, "keeps %.0f from the %s edge of its %s, where English keeps %.0f", room[side],
                      kSides[side], holder.kind, roomInEnglish[side]);
            }
        }
    }

    static bool isAbove(const std::string& place, const std::string& other) {
        return other.starts_with(place + "/");
    }

    void judgeNeighbours(const ShownText& text, const ShownText& inEnglish, const ScreenTexts& shown) {
        for (const DrawnThing& thing : shown.drawn) {
            if (thing.place == text.place || isAbove(thing.place, text.place) ||
                isAbove(text.place, thing.place))
                continue;
            // Of two texts, one speaks for both.
            if (thing.isText && thing.place < text.place) continue;
            const auto same = std::ranges::find(english.drawn, thing.place, &DrawnThing::place);
            if (same == english.drawn.end()) continue;
            // Letters may reach into the room of the lines of another text, but not into its letters.
            const Vec2 apart = separation(thing.isText ? text.ink : text.box, thing.box);
            const Vec2 apartInEnglish = separation(thing.isText ? inEnglish.ink : inEnglish.box, same->box);
            if (std::max(apartInEnglish.x, apartInEnglish.y) < kLeastRoomKept) continue;
            const Vec2 lettersApart = separation(text.ink, thing.box);
            if (lettersApart.x <= 0 && lettersApart.y <= 0) {
                fault(text, "overlaps %s, which English keeps %.0f away", thing.description,
                      std::max(apartInEnglish.x, apartInEnglish.y));
                continue;
            }
            // Along the axis on which they are apart, if they were so in English too.
            if (apart.x < 0 && apart.y < 0) continue;
            const bool across = apart.x >= 0 && apart.y < 0;
            const bool stacked = apart.y >= 0 && apart.x < 0 && !thing.isText;
            if (!across && !stacked) continue;
            const float room = across ? apart.x : apart.y;
            const float roomInEnglish = across ? apartInEnglish.x : apartInEnglish.y;
            if (room >= roomToKeep(roomInEnglish, across) - kSlack) continue;
            fault(text, "comes %.1f from %s %s, where English keeps %.1f", room, thing.description,
                  across ? "beside it" : "above or below it", roomInEnglish);
        }
    }

    void judgeQuotes(const ShownText& text) {
        if (text.lines.size() < 2) return;
        for (const std::string& line : brokenQuotes(text.lines))
            fault(text, "breaks a quote mark from its word at \"%s\"", line);
    }

    /// The lines that end with a quote mark that opens or begin with one that closes.
    static std::vector<std::string> brokenQuotes(const std::vector<std::string>& lines);
};

// ---- Quote marks

/// Marks that open or close, which depends on the language; apostrophes are left out.
constexpr std::string_view kQuoteMarks[] = {"“", "”", "„", "«", "»", "‹", "›", "「", "」", "『", "』", "\""};

bool isSpace(std::string_view text, size_t at) {
    return at >= text.size() || text[at] == ' ' || text[at] == '\n' ||
           text.substr(at).starts_with("\u00a0") || text.substr(at).starts_with("\u202f");
}

std::vector<std::string> Judge::brokenQuotes(const std::vector<std::string>& lines) {
    std::vector<std::string> broken;
    bool open = false;
    for (const std::string& line : lines) {
        const std::string_view text = line;
        size_t first = 0;
        while (first < text.size() && isSpace(text, first)) ++first;
        size_t end = text.size();
        while (end > first && (text[end - 1] == ' ' || text[end - 1] == '\n')) --end;
        for (size_t at = 0; at < text.size(); ++at) {
            for (const std::string_view mark : kQuoteMarks) {
                if (!text.substr(at).starts_with(mark)) continue;
                const bool opens = !open;
                open = !open;
                const bool lineBegins = at == first;
                const bool lineEnds = at + mark.size() >= end;
                if ((opens && lineEnds) || (!opens && lineBegins)) broken.push_back(line);
            }
        }
    }
    return broken;
}

}  // namespace

ScreenTexts readTexts(const Node& root, const std::vector<const Node*>& clearOf) {
    Reader reader{root, {}};
    reader.read(root, "");
    for (size_t i = 0; i < clearOf.size(); ++i) {
        Reader other{*clearOf[i], {}};
        other.read(*clearOf[i], "clear" + std::to_string(i));
        for (DrawnThing& thing : other.screen.drawn) reader.screen.drawn.push_back(std::move(thing));
    }
    return reader.screen;
}

std::vector<std::string> findFitFaults(const ScreenTexts& english, const ScreenTexts& shown,
                                       const OwnLooks& own) {
    Judge judge{english, own, {}};
    for (const ShownText& text : shown.texts) judge.judge(text, shown);
    return judge.faults;
}

}  // namespace tests
