/*
 * Turns a composed picture and its painted ground into the named files of a level package.
 * LevelWriter gathers the level's description in one JSON value while its steps add files and note
 * which frames the game will ask for. The texture sheet is written after the steps that note
 * frames, and the description is packed last, because nearly every step still adds to it. Still
 * items become plain sprites, moving ones get timelines under a name of their own, and skeletons
 * get files of their own.
 */
#include "content/builder/pictures/output/Level.h"

#include <nlohmann/json.hpp>

#include <numeric>

#include "content/builder/graphics/PageFiles.h"
#include "content/builder/pictures/compose/Areas.h"
#include "content/builder/pictures/output/Skeletons.h"
#include "content/builder/pictures/output/Textures.h"

namespace content {
namespace {

const std::string kSkeletonFolder = "spine/";

// The numbers are written into the level as they are, so changing them changes the format.
enum class Timeline { Rotate = 1, Scale = 2, Opacity = 3 };

/// The game has y upwards.
Json positionOf(Point point) {
    // With a picture 1000 high, a point 100 below the top gets a y of 900.
    return {rounded(point.x), rounded(kPicture.bottom - point.y)};
}

/// A sprite's motion, which replaces its own turn and scale. It never has a move: the game takes those from
/// below the strip of clouds, whose height depends on the device.
Json timelinesOf(const Item& item) {
    Json timelines = Json::array();
    const auto add = [&](Timeline type, const auto& valuesOf) {
        const std::vector<Pose>& poses = item.motion.poses;
        // A timeline is left out when no pose departs from the default one, and the sprite then
        // keeps its own value. This also covers a motion without poses.
        if (std::ranges::all_of(poses, [&](const Pose& pose) { return valuesOf(pose) == valuesOf(Pose()); }))
            return;
        Json numbers;
        // Times and values go into one flat list. Two poses of a scale give time, x, y, time, x,
        // y.
        for (size_t index = 0; index < poses.size(); ++index) {
            numbers.push_back(rounded(item.motion.timeOf(index)));
            for (const double value : valuesOf(poses[index])) numbers.push_back(rounded(value));
        }
        timelines.push_back({{"t", type}, {"v", numbers}});
    };
    add(Timeline::Rotate, [&](const Pose& pose) { return std::array{item.turn + pose.turn}; });
    add(Timeline::Scale, [&](const Pose& pose) {
        return std::array{item.scale * pose.scale.x, item.scale * pose.scale.y};
    });
    add(Timeline::Opacity, [](const Pose& pose) { return std::array{255 * pose.opacity}; });
    return timelines;
}

/// Padded so that the anchor is its middle, about which a sprite turns.
Frame centredOn(Point anchor, Frame frame) {
    // Widens the shorter side to match the longer one; only the frame's recorded margins change,
    // not its pixels. An anchor at pixel 20 of 100 gives a half of 80, so the trim grows by 60,
    // the whole becomes 160 and the anchor sits at 80. It also holds for an anchor outside the
    // frame.
    const auto centre = [](double middle, int& trim, int& whole) {
        const int before = static_cast<int>(std::lround(middle * kResolution));
        const int half = std::max(before, whole - before);
        trim += half - before;
        whole = 2 * half;
    };
    centre(anchor.x, frame.trimLeft, frame.wholeWidth);
    centre(anchor.y, frame.trimTop, frame.wholeHeight);
    return frame;
}

// Writes one picture's package. The textures are laid out on construction, since the steps of
// write() look up their frames there.
class LevelWriter {
public:
    explicit LevelWriter(const Picture& picture)
        : _picture(picture),
          _textures(picture),
          _prefix('p' + std::to_string(picture.id) + '/'),
          _atlas(_prefix + "parts") {}

    Outputs write(const Bitmap& ground) {
        _data = {{"w", kPicture.right},       {"h", kPicture.bottom},    {"scale", kOpeningZoom},
                 {"minScale", kSmallestZoom}, {"maxScale", kResolution}, {"stPt", positionOf(kStartPoint)}};
        addGround(ground);
        addScenery();
        for (const Kind& kind : _picture.kinds) addKind(kind);
        addNames();
        addRounds();
        // This must follow the scenery and the kinds, whose frames it puts on the sheet, and come
        // before the packing, as it still adds to the data.
        addTextures();
        _files["data.bin"] = messagePackOf(_data);
        return _files;
    }

private:
    void addGround(const Bitmap& ground) {
        _files["tmx/ground.webp"] = encodeWebp(ground, Colors::Lossy);
        _files["tmx/ground.tmx"] = "<tilemap columns='1' rows='1' tileWidth='" +
                                   std::to_string(ground.width()) + "' tileHeight='" +
                                   std::to_string(ground.height()) +
                                   "'><tileset image='ground.webp' padded='true'/><layer>1</layer></tilemap>";
        // A missing key starts as null and turns into an array with the first push_back.
        _data["bg"].push_back({{"t", "ground.tmx"}, {"o", {0, 0}}});
    }

    void addScenery() {
        // Made an array at once, so that a picture without skeletons writes an empty list and not
        // null.
        Json parts = Json::array();
        for (const Item* item : _picture.itemsOf({})) {
            if (item->isSkeleton) {
                parts.push_back(partOf(*item));
            } else {
                // Without any such sprite the key is missing altogether.
                _data["items"].push_back(spriteOf(*item));
            }
        }
        _data["s"].push_back({{"a", _atlas + ".atlas"}, {"m", parts}});
    }

    Json spriteOf(const Item& item) {
        const Look& look = *item.look;
        std::string name = _prefix + "scenery/" + look.name;
        // A still sprite is placed by the middle of its look, wherever its anchor is. Items with
        // the same look can therefore share one frame.
        Point middle = transformed(item.placement(), look.size() * 0.5);
        if (item.motion.isStill()) {
            _frames[name] = frameOf(look);
        } else {
            // Motions go by the frame's name, so each sprite that has one needs a name of its own.
            name += '#' + std::to_string(item.z);
            // The padded frame has the anchor in its middle, so the sprite's position is the
            // anchor's own.
            middle = item.at;
            _frames[name] = centredOn(look.anchor, frameOf(look));
            _data["a"][name] = timelinesOf(item);
        }
        Json sprite{{"n", name}, {"p", positionOf(middle)}, {"z", item.z}};
        if (item.scale != 1) sprite["s"] = rounded(item.scale);
        if (item.turn != 0) sprite["a"] = rounded(item.turn);
        if (item.isFlipped) sprite["fx"] = true;
        return sprite;
    }

    Json partOf(const Item& item) {
        const std::string file = _prefix + "part" + std::to_string(item.z) + ".json";
        _files[kSkeletonFolder + file] = skeletonOfPart(item).dump();
        const Bounds box = item.reach().grown(2);
        // The box is given by its lower left corner with y upwards. One from 30 down to 80 gets a
        // y of -80 and a height of 50.
        return {
            {"s", file},
            {"z", item.z},
            {"bb", {rounded(box.left), rounded(-box.bottom), rounded(box.width()), rounded(box.height())}}};
    }

    void addKind(const Kind& kind) {
        const std::string id = idOf(kind);
        // Both names show the same pixels, but the second counts them at one to the point.
        _frames[id] = _frames["2x/" + id] = frameOf(*kind.look);
        _frames["2x/" + id].resolution = 1;
        Json image{{"i", id}, {"n", kind.names.at("en")}};
        if (kind.isAnimated()) {
            const std::string file = kSkeletonFolder + id + ".json";
            _files[file] = skeletonOfKind(kind).dump();
            image.update({{"a", kSkeletonFolder + _atlas + ".atlas"}, {"s", file}});
        }
        _data["ti"].push_back(image);
    }

    void addNames() {
        for (const std::string language : kLanguages) {
            Json names;
            // A kind that lacks a name in one of the languages stops the build here, as at()
            // throws.
            for (const Kind& kind : _picture.kinds) names[idOf(kind)] = kind.names.at(language);
            _files["i18n/" + language + ".json"] = messagePackOf(names);
        }
    }

    void addRounds() {
        _data["t"] = treasuresOf(0);
        for (size_t round = 1; round < kPlacesOfRound.size(); ++round) {
            // Motions of later rounds still go into the shared data and not into the round's file,
            // so this too must run before the data is packed.
            _files["extra_" + std::to_string(round)] = messagePackOf({{"t", treasuresOf(round)}});
        }
        std::array<int, kAreaCount> counts{};
        for (const Place& place : _picture.places) counts[areaOf(place.at)] += place.round == 0;
        // Each count takes in those of the areas before it: 3, 0 and 2 become 3, 3 and 5.
        std::partial_sum(counts.begin(), counts.end(), counts.begin());
        _data["reqCts"] = counts;
    }

    Json treasuresOf(size_t round) {
        const std::string motionPrefix = round == 0 ? "t_" : "t_extra_" + std::to_string(round) + '_';
        Json treasures = Json::array();
        for (const Kind& kind : _picture.kinds) {
            Json places;
            for (const Place& place : _picture.places) {
                // Kinds are compared by address, so places must point at the picture's own kinds
                // and not at copies.
                if (place.kind != &kind || place.round != round) continue;
                places.push_back(
                    {{"p", positionOf(place.at)}, {"z", place.z}, {"id", place.id}, {"g", areaOf(place.at)}});
                // The name is built from the round and the place's id, such as t_7 in the first
                // round and t_extra_2_7 in round 2.
                if (!place.isSkeleton && !place.motion.isStill())
                    _data["a"][motionPrefix + std::to_string(place.id)] = timelinesOf(place);
            }
            // A kind without a place in this round is left out of its list.
            if (!places.empty())
                treasures.push_back({{"e", kind.isAnimated() ? 1 : 0}, {"i", idOf(kind)}, {"m", places}});
        }
        return treasures;
    }

    void addTextures() {
        Page& sheet = _textures.sheet;
        // From here on frameOf can no longer find looks by their names, because the sheet's frames
        // are replaced by those under the game's names.
        sheet.frames.clear();
        for (auto& [name, frame] : _frames) {
            frame.name = name;
            sheet.frames.push_back(frame);
        }
        _files.merge(sheetFiles("atlas/things", sheet, Colors::Lossy));
        _data["atlas"].push_back("atlas/things.plist");
        _files.merge(atlasFiles(kSkeletonFolder + _atlas, {_textures.atlas}));
    }

    Frame frameOf(const Look& look) const {
        // The look must be on the sheet, as the search counts on a hit. The frame is a copy, so
        // callers may pad it or change its resolution freely.
        Frame frame = *std::ranges::find(_textures.sheet.frames, look.name, &Frame::name);
        frame.resolution = kResolution;
        return frame;
    }

    // This id names frames, skeleton files and translations alike, so two kinds of a picture must
    // not share a name.
    std::string idOf(const Kind& kind) const { return _prefix + kind.variant.thing->text("name"); }

    const Picture& _picture;
    Textures _textures;
    // Must stay declared before _atlas, which is built from it.
    const std::string _prefix;
    const std::string _atlas;
    /// The sheet's frames by the names that the game knows. Several may show the same look.
    std::map<std::string, Frame> _frames;
    Json _data;
    Outputs _files;
};

}  // namespace

Outputs levelFiles(const Picture& picture, const Bitmap& ground) {
    return LevelWriter(picture).write(ground);
}

}  // namespace content
