/*
 * Carries out the steps of a picture's source in the order in which they stand there, and so fills
 * the ground and the scenery. `follow` turns each step into a call of the method for its tag;
 * several of these end in `tryToPlace`, which checks the spot, adds the item and follows the steps
 * inside the placed thing in turn. Steps affect later ones through shared state: the ground laid,
 * the footprints taken, the landmarks to keep in view and the shapes named by an id. A step can
 * therefore build only on what came before it.
 */
#include "content/builder/pictures/compose/Scenery.h"

#include <ranges>

namespace content {
namespace {

// A step for 5 things gets 200 tries in all, and settles for fewer when they run out.
constexpr int kTriesForEach = 40;
constexpr int kDeepestNesting = 8;
/// Added to the depth of what lies flat, and of what flies.
constexpr double kBelowAll = -10000;
constexpr double kAboveAll = 10000;
/// What stands lower than this may be covered by scattered things.
constexpr double kLandmarkHeight = 70;
constexpr double kTreeHeight = 110;

/// A step of the source, as it is carried out once.
struct Step {
    const Element& element;
    Stage stage;
    Random random;
    /// Of scenes within scenes.
    int nesting = 0;
};

/// The ground that a thing takes: mostly behind its anchor.
Bounds footprintAt(Point at, Point foot) {
    // A foot of (40, 30) reaches 10 in front of the anchor and 20 behind it.
    const double front = std::min(foot.y / 2, 10.0);
    return {at.x - foot.x / 2, at.y + front - foot.y, at.x + foot.x / 2, at.y + front};
}

/// One number, or a random one between two.
double numberInRange(Step& step, const std::string& key, double fallback) {
    if (!step.element.has(key)) return fallback;
    const std::vector<double> range = step.element.numbers(key);
    return step.random.between(range.front(), range.back());
}

/// Chance follows a step's own words, so that editing one step leaves the others much as they were.
Random randomFor(const Element& element, const Random& parent) {
    // The count is left out, so a step that is given more things starts with the same chances as
    // before.
    Random random = parent;
    for (const auto& [key, value] : element.attributes) {
        if (key != "count") random = random.branch(value);
    }
    return random;
}

class Arranger {
public:
    explicit Arranger(Picture& picture) : _picture(picture) {
        // This must be complete before the first step, as `looksSought` remembers its answers.
        for (const Kind& kind : picture.kinds) _sought.merge(picture.library.likenesses(kind.variant));
    }

    void follow(const Element& parent, const Stage& stage, const Random& random, int nesting) {
        using Action = void (Arranger::*)(Step&);
        static const std::map<std::string, Action> kActions{
            {"ground", &Arranger::ground}, {"put", &Arranger::put},      {"line", &Arranger::line},
            {"span", &Arranger::span},     {"grid", &Arranger::grid},    {"scatter", &Arranger::scatter},
            {"clear", &Arranger::clear},   {"travel", &Arranger::travel}};
        // Scenes are followed from within `tryToPlace`, so one that contains itself would recurse
        // without end.
        if (nesting > kDeepestNesting) parent.fail("the scene holds itself");
        for (const Element& element : parent.children) {
            if (!kActions.contains(element.tag)) continue;
            Step step{element, stage, randomFor(element, random), nesting};
            (this->*kActions.at(element.tag))(step);
        }
    }

    const Footprints& footprints() const { return _footprints; }

private:
    void ground(Step& step) {
        const Shape shape = shapeOf(step);
        // The shape is kept as it lies in the picture, so a later step that names it does not
        // apply its own stage.
        if (step.element.has("id")) _namedShapes[step.element.text("id")] = shape;
        _picture.ground.lay(_picture.library.material(step.element.text("is"), step.element), shape,
                            step.element.number("angle", 0), step.random);
    }

    void put(Step& step) {
        const std::vector<Variant> choices = choicesOf(step, "what");
        for (const Point at : readPoints(step.element, "at")) tryToPlace(step, choices, step.stage.place(at));
    }

    void line(Step& step) {
        const std::vector<Variant> choices = choicesOf(step, "what");
        for (const Point at : postsAlong(shapeOf(step).line, step.element.positive("every"))) {
            tryToPlace(step, choices, at + step.random.jitter(step.element.number("jitter", 0)));
        }
    }

    void grid(Step& step) {
        const std::vector<Variant> choices = choicesOf(step, "what");
        const Shape shape = shapeOf(step);
        const Bounds box = shape.bounds();
        const Point pitch = readPoint(step.element, "step");
        // A pitch of zero or less would never reach the far side.
        if (pitch.x < 1 || pitch.y < 1) step.element.fail("\"step\" is too small");
        bool isShifted = false;
        for (double y = box.top + pitch.y / 2; y < box.bottom; y += pitch.y) {
            // With a pitch of 20 and "stagger", one row starts at 10 from the left edge and the
            // next at 20.
            for (double x = box.left + (isShifted ? pitch.x : pitch.x / 2); x < box.right; x += pitch.x) {
                const Point at = Point{x, y} + step.random.jitter(step.element.number("jitter", 0));
                if (shape.contains(at)) tryToPlace(step, choices, at);
            }
            isShifted ^= step.element.flag("stagger");
        }
    }

    void scatter(Step& step) {
        const Element& element = step.element;
        const std::vector<Variant> choices = choicesOf(step, "what");
        const Shape shape = shapeOf(step);
        const Bounds box = shape.bounds();
        const std::vector<Item> hosts =
            element.has("near") ? sceneryNamed(_picture, element, "near") : std::vector<Item>();
        // No choices means no tries, so `pick` is never given an empty list.
        int left = choices.empty() ? 0 : static_cast<int>(element.positive("count"));
        for (int tries = left * kTriesForEach; tries > 0 && left > 0; --tries) {
            const Point at =
                hosts.empty() ? step.random.within(box) : spotNear(step.random.pick(hosts), step.random);
            // The choice is made here, so that a clump repeats the variant of its first thing.
            const std::vector<Variant> choice{step.random.pick(choices)};
            if (!shape.contains(at) || !tryToPlace(step, choice, at)) continue;
            // A clump may take this below zero: the step can then exceed its count, but it ends.
            left -= 1 + addClump(step, choice, at, shape);
        }
    }

    /// More of the same around the first; returns how many.
    int addClump(Step& step, const std::vector<Variant>& choice, Point centre, const Shape& shape) {
        // A clump of (4, 20) asks for 3 more, in 12 tries, with a jitter of 20; by default the
        // loop does not run.
        const auto [most, radius] = readPoint(step.element, "clump", Point{1, 0});
        int added = 0;
        for (int tries = static_cast<int>(most) * 3; tries > 0 && added + 1 < most; --tries) {
            const Point offset = step.random.jitter(radius);
            const Point at = centre + Point{offset.x, offset.y * 0.6};
            added += shape.contains(at) && tryToPlace(step, choice, at);
        }
        return added;
    }

    void span(Step& step) {
        const std::vector<Variant> choices = choicesOf(step, "what");
        if (choices.empty()) return;
        const Variant panel = step.random.pick(choices);
        const Polyline joints = jointsOf(shapeOf(step).line, _picture.looks.standing(panel).size().x);
        // A set, so that a joint between two panels gets one post, and one beside a gap still gets
        // its own.
        std::set<size_t> posts;
        for (size_t index = 1; index < joints.size(); ++index) {
            if (addPanel(step, panel, joints[index - 1], joints[index])) posts.insert({index - 1, index});
        }
        if (!step.element.has("post")) return;
        for (const Variant& post : choicesOf(step, "post") | std::views::take(1)) {
            for (const size_t index : posts)
                _picture.scenery.push_back(itemOf(_picture.looks.standing(post), joints[index]));
        }
    }

    bool addPanel(Step& step, const Variant& panel, Point from, Point to) {
        const Point middle = mix(from, to, 0.5);
        if (step.element.has("on") && !isOn(step.element, Bounds::around(middle, (to - from) * 0.6)))
            return false;
        Item item = itemOf(_picture.looks.spanning(panel, to - from), middle);
        item.foot = {};
        // On a level run this puts the panel behind the posts, which share its ground line.
        item.depth -= 1;
        raise(item, step.element.number("lift", 0));
        _picture.scenery.push_back(item);
        if (step.element.has("lift")) return true;
        // Small boxes along the run take less ground than one box around a slanting panel would.
        for (const Point at : evenlyAlong({from, to}, 6)) use(Bounds::around(at, {12, 12}), Use::StoodOn);
        return true;
    }

    void clear(Step& step) {
        const Shape shape = shapeOf(step);
        // Only free cells change, and what is stood on stays so. Steps that skip `fits` can still
        // place things here.
        _footprints.forEach(shape.bounds(), [&](Use& cell, Point point) {
            if (cell == Use::Free && shape.contains(point)) cell = Use::KeptClear;
        });
    }

    void travel(Step& step) {
        const Element& element = step.element;
        const std::vector<Variant> choices = choicesOf(step, "what");
        if (choices.empty()) return;
        const Variant variant = step.random.pick(choices);
        const Polyline route = shapeOf(step).line;
        const bool flies = element.has("lift");
        // The item starts at the front of the route, from which Motion::travel counts its offsets.
        Item item = itemOf(flies ? _picture.looks.standing(variant) : _picture.looks.travelling(variant),
                           route.front());
        item.scale = numberInRange(step, "scale", 1);
        item.motion = Motion::travel(element, route, variant.thing->text("faces", "left") == "right",
                                     motionOf(element, *variant.thing));
        item.isSkeleton = true;
        item.travels = !flies;
        item.shadow = 0;
        if (flies) {
            item.at.y -= element.number("lift");
            item.depth += kAboveAll;
        } else {
            // Later things that must fit then stay off the route.
            for (const Point at : evenlyAlong(route, 8))
                use(Bounds::around(at, item.foot * item.scale), Use::KeptClear);
        }
        _picture.scenery.push_back(item);
    }

    bool tryToPlace(Step& step, const std::vector<Variant>& choices, Point at) {
        if (choices.empty()) return false;
        const Element& element = step.element;
        const Variant variant = pickNoTwin(choices, step.random);
        const Element& thing = *variant.thing;
        const bool isByHand = element.tag == "put";
        // A scene has no look of its own, so `fits` has to do without one.
        const bool isScene = thing.tag == "scene";

        Item item = isScene ? Item{.at = at, .foot = readPoint(thing, "foot", Point{})}
                            : itemOf(_picture.looks.standing(variant), at);
        const double vary = isByHand ? 0 : thing.number("vary", 0);
        item.scale = numberInRange(step, "scale", 1) * step.random.between(1 - vary, 1 + vary);
        // In a flipped stage an explicit flip cancels out. Without one, things that are not put by
        // hand are flipped by chance.
        item.isFlipped = element.has("flip") || isByHand ? element.flag("flip") != step.stage.isFlipped
                                                         : step.random.chance(0.5);
        item.turn = numberInRange(step, "turn", 0) * (step.stage.isFlipped ? -1 : 1);
        item.foot = item.foot * item.scale;
        // What is put or lined up without an "on" is placed even where the ground is taken.
        const bool mustFit = element.tag == "scatter" || element.tag == "grid" || element.has("on");
        if (mustFit && !fits(element, thing, item)) return false;

        if (!isScene) add(step, item);
        // This comes before the ground is marked, or the things inside a scene would find their
        // own scene in the way. The new seed lets each copy of a scene differ.
        follow(thing, {at, item.isFlipped}, Random(static_cast<uint64_t>(step.random.between(0, 1e15))),
               step.nesting + 1);
        if (!element.has("lift")) use(footprintAt(at, item.foot), isScene ? Use::KeptClear : Use::StoodOn);
        return true;
    }

    /// Rather not the look that was put last, which often stands right beside it.
    Variant pickNoTwin(const std::vector<Variant>& choices, Random& random) const {
        // The second pick may give the same again; it only makes neighbours less often alike.
        const Variant variant = random.pick(choices);
        const bool isTwin = !_picture.scenery.empty() && _picture.scenery.back().look->name == variant.name();
        return isTwin ? random.pick(choices) : variant;
    }

    void add(Step& step, Item item) {
        raise(item, numberInRange(step, "lift", 0));
        if (const Element* motion = motionOf(step.element, *item.look->thing)) {
            item.motion = Motion::read(*motion, step.random.between(0, 1));
            // Only a moving offset needs the skeleton; what turns, grows or fades in place stays a
            // sprite.
            item.isSkeleton = item.motion.leavesItsPlace();
        }
        const Bounds box = item.bounds({});
        if (step.element.tag == "put" && box.height() > kLandmarkHeight && !item.look->thing->flag("flat")) {
            // The box shrinks by 8% of its shorter side, so that things may still overlap the
            // landmark's edges: 100 by 200 loses 8 on each side.
            _landmarks.push_back(box.grown(-0.08 * std::min(box.width(), box.height())));
        }
        _picture.scenery.push_back(std::move(item));
    }

    bool fits(const Element& element, const Element& thing, const Item& item) {
        const Bounds footprint = footprintAt(item.at, item.foot);
        // The step's "on" replaces that of the thing.
        const Element& habitat = element.has("on") ? element : thing;
        if (!isOn(habitat, footprint)) return false;
        bool isFree = true;
        // The gap widens the ground that must be free, but not the ground that is taken
        // afterwards.
        _footprints.forEach(footprint.grown(element.number("gap", 0)),
                            [&](Use use, Point) { isFree &= use == Use::Free; });
        if (!isFree || element.tag != "scatter") return isFree;
        const Point middle = item.look ? item.bounds({}).centre() : footprint.centre();
        // With a look 140 high and its anchor at the bottom, the middle is 70 above the anchor and
        // `top` 119, so it counts as a tree; the ground behind it is then tested at about 90.
        const Point top = item.look ? mix(item.at, middle, 1.7) : middle;
        // A tree would hide the road or the square behind it.
        if (item.at.y - top.y > kTreeHeight && !isOn(habitat, Bounds::around(mix(middle, top, 0.4), {})))
            return false;
        // It would be lost behind what was put by hand, or spoil the view of it.
        return std::ranges::none_of(
            _landmarks, [&](const Bounds& box) { return box.contains(middle) || box.contains(top); });
    }

    bool isOn(const Element& element, const Bounds& box) {
        const std::string on = element.text("on", "land");
        if (!_materials.contains(on))
            _materials[on] = _picture.library.materialsAmong(splitWords(on), element);
        return _picture.ground.isAmong(_materials[on], box);
    }

    void use(const Bounds& box, Use use) {
        // The greater use wins, so a later mark never lowers an earlier one. An empty foot marks
        // nothing.
        if (box.width() > 0) _footprints.forEach(box, [&](Use& cell, Point) { cell = std::max(cell, use); });
    }

    /// Without what looks like a sought kind. A shared scene does without it; the picture's own step must
    /// not.
    std::vector<Variant> choicesOf(const Step& step, const std::string& key) {
        std::vector<Variant> choices = _picture.library.choices(step.element.words(key), step.element);
        std::erase_if(choices, [&](const Variant& variant) { return looksSought(variant); });
        // Inside scenes the result can be empty, so every caller has to expect that.
        if (choices.empty() && step.nesting == 0) {
            step.element.fail('"' + step.element.text(key) + "\" looks like a kind that is sought");
        }
        return choices;
    }

    bool looksSought(const Variant& variant) {
        const auto [entry, isNew] = _looksSought.emplace(variant.name(), false);
        if (isNew) {
            entry->second = std::ranges::any_of(_picture.library.likenesses(variant),
                                                [&](const auto& name) { return _sought.contains(name); });
        }
        return entry->second;
    }

    Shape shapeOf(const Step& step) const {
        const Element& element = step.element;
        if (element.has("of") && !_namedShapes.contains(element.text("of"))) {
            element.fail("no ground before this has the id \"" + element.text("of") + '"');
        }
        Shape shape =
            element.has("of") ? _namedShapes.at(element.text("of")) : Shape::read(element, step.stage);
        if (element.has("side")) shape.line = beside(shape.line, element.number("side"));
        return shape;
    }

    const Element* motionOf(const Element& step, const Element& thing) const {
        // A step can also stop the thing's own motion, with "none".
        const Element& owner = step.has("motion") ? step : thing;
        const std::string name = owner.text("motion", "none");
        return name == "none" ? nullptr : &_picture.library.motion(name, owner);
    }

    // The foot is that of the unscaled look, to be scaled later with the item: a look 100 wide
    // without a "foot" gets 80 by 36.
    static Item itemOf(const Look& look, Point at) {
        const Element& thing = *look.thing;
        const bool isFlat = thing.flag("flat");
        const double width = look.size().x;
        return {.look = &look,
                .at = at,
                .depth = at.y + (isFlat ? kBelowAll : 0),
                .shadow = thing.number("shadow", isFlat || thing.has("sink") ? 0 : 1),
                .foot = readPoint(thing, "foot", Point{width * 0.8, width * 0.36})};
    }

    // The depth stays that of the ground below, so it must have been set before `at` is moved.
    static void raise(Item& item, double lift) {
        item.at.y -= lift;
        if (lift != 0) item.shadow = 0;
    }

    /// A ring gets no second one at its start.
    static Polyline postsAlong(const Polyline& line, double step) {
        Polyline points = evenlyAlong(line, step);
        if ((points.back() - points.front()).length() < 1) points.pop_back();
        return points;
    }

    /// The corners of a line of straight runs are joints too.
    static Polyline jointsOf(const Polyline& line, double step) {
        // A line with many close points is taken for a curve, and gets its joints at even
        // distances. With panels 60 wide, 5 points over 80 average 16, less than 20, so the points
        // are not made joints; 3 points over 300 average 100, and are.
        if (lengthOf(line) / line.size() < step / 3) return evenlyAlong(line, step);
        Polyline joints{line.front()};
        for (size_t index = 1; index < line.size(); ++index) {
            const Polyline run = evenlyAlong({line[index - 1], line[index]}, step);
            joints.insert(joints.end(), run.begin() + 1, run.end());
        }
        return joints;
    }

    Picture& _picture;
    Footprints _footprints;
    std::vector<Bounds> _landmarks;
    std::map<std::string, Shape> _namedShapes;
    std::set<std::string> _sought;
    /// Answers that are slow to find, by the variant's name and by the text of an "on".
    std::map<std::string, bool> _looksSought;
    std::map<std::string, std::set<std::string>> _materials;
};

}  // namespace

Footprints arrangeScenery(Picture& picture) {
    Arranger arranger(picture);
    arranger.follow(picture.source, {}, picture.random, 0);
    // Steps may lay the ground in pieces, so this can be asked only at the end.
    if (!picture.ground.isWhole()) picture.source.fail("some of the picture has no ground");
    // What lies outside is dropped only now, as it may still have marked ground or served as a
    // neighbour. This moves the items, so pointers to them may be taken only afterwards.
    std::erase_if(picture.scenery, [](const Item& item) { return !item.reach().overlaps(kPicture); });
    return arranger.footprints();
}

std::vector<Item> sceneryNamed(const Picture& picture, const Element& element, const std::string& key) {
    std::set<const Element*> things;
    for (const Variant& variant : picture.library.choices(element.words(key), element))
        things.insert(variant.thing);
    std::vector<Item> items;
    // Skeletons are left out, since they do not stay where they were put.
    std::ranges::copy_if(picture.scenery, std::back_inserter(items), [&](const Item& item) {
        return things.contains(item.look->thing) && !item.isSkeleton;
    });
    if (items.empty()) element.fail("there is no \"" + element.text(key) + "\" in the picture so far");
    return items;
}

// The spot may lie on the item itself or on taken ground, so the caller has to test it.
Point spotNear(const Item& item, Random& random) {
    constexpr double kReach = 60;
    return random.within(footprintAt(item.at, item.foot).grown(kReach));
}

}  // namespace content
