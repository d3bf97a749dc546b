/*
 * Builds a complete small level package in memory: a JSON description plus the texts, images,
 * atlases and map that it refers to by name. The constructor fills both public members, so a test
 * can alter either one before it calls entries() or write(). The description is packed as
 * MessagePack only at that moment.
 */
#include "tests/support/Levels.h"

#include "tests/support/Skeletons.h"

namespace tests {

namespace {

// File names here have to match the keys in TinyLevel::files. "bg" and "s" leave out the folder
// ("ground.xml" is "tmx/ground.xml"), while "ti" spells it out.
constexpr char kDescription[] = R"({
    "w": 1000, "h": 800, "reqCts": [2, 3],
    "bg": [{"t": "ground.xml"}],
    "atlas": ["atlas/things.plist"],
    "items": [{"n": "bush", "p": [300, 300], "z": 1}],
    "s": [{"a": "dot.atlas", "m": [{"s": "dot.json", "z": 2}]}],
    "a": {"bush": [{"t": 1, "v": [0, -5, 1, 5, 2, -5]}]},
    "ti": [{"i": "apple", "n": "apple"}, {"i": "bee", "n": "bee", "a": "spine/bee.atlas", "s": "spine/dot.json"}],
    "t": [{"i": "apple", "m": [{"p": [100, 100], "z": 5, "id": 1, "g": 0}, {"p": [400, 500], "z": 5, "id": 2, "g": 0}]},
          {"i": "bee", "e": 1, "m": [{"p": [800, 400], "z": 5, "id": 3, "g": 1}]}]
})";

constexpr char kExtraRound[] =
    R"({"t": [{"i": "apple", "m": [{"p": [200, 600], "z": 5, "id": 1, "g": 0}]}]})";

// 5 columns and 4 rows of 200 cover the 1000 by 800 picture exactly, so the layer needs 20 cells.
constexpr char kTileMap[] = R"(<tilemap columns="5" rows="4" tileWidth="200" tileHeight="200">
    <tileset image="ground.webp"/>
    <layer>1,1,1,1,1, 1,1,1,1,1, 1,1,1,1,1, 1,1,1,1,1</layer>
</tilemap>)";

std::string textOf(const engine::Bytes& bytes) {
    return std::string(engine::asText(bytes));
}

}  // namespace

// Names go into the XML unescaped, so they must not contain characters such as & or <.
std::string sheetOf(const std::vector<std::string>& frames) {
    std::string plist = "<plist><dict><key>frames</key><dict>";
    for (const std::string& name : frames) {
        plist += "<key>" + name +
                 "</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>" +
                 "<key>width</key><integer>40</integer><key>height</key><integer>40</integer></dict>";
    }
    return plist + "</dict></dict></plist>";
}

// Both atlases hold the same text and so name the same page, which is why "spine/dot.png" serves
// the bee too.
TinyLevel::TinyLevel(engine::Color color)
    : data(Json::parse(kDescription)),
      files{{"i18n/en.json", packed({{"apple", "Apple"}, {"bee", "Bee"}})},
            {"i18n/de.json", packed({{"apple", "Apfel"}, {"bee", "Biene"}})},
            {"extra_1", packed(Json::parse(kExtraRound))},
            {"extra_2", packed(Json::parse(kExtraRound))},
            {"spine/dot.png", textOf(pngBytes(*solidImage(10, 10, color)))},
            {"spine/dot.atlas", kDotAtlas},
            {"spine/bee.atlas", kDotAtlas},
            {"spine/dot.json", kDotSkeleton},
            {"tmx/ground.webp", textOf(webpBytes(*solidImage(200, 200, color)))},
            {"tmx/ground.xml", kTileMap},
            {"atlas/things.webp", textOf(webpBytes(*solidImage(40, 40, color)))},
            {"atlas/things.plist", sheetOf({"bush", "apple", "2x/apple"})}} {}

// Packs `data` anew on each call, so later changes to it count. A "data.bin" put into `files`
// would become a second entry of that name.
ZipEntries TinyLevel::entries() const {
    ZipEntries all(files.begin(), files.end());
    all.emplace_back("data.bin", packed(data));
    return all;
}

std::string TinyLevel::write(const std::string& path) const {
    writeZip(path, entries());
    return path;
}

std::string packed(const Json& value) {
    return textOf(qelvar::toMsgPack(value));
}

}  // namespace tests
