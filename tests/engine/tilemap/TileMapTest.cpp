#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/tilemap/TileMap.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pictures.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

std::string square(int cells, int tileLength, const std::string& content) {
    const std::string count = std::to_string(cells), length = std::to_string(tileLength);
    return "<tilemap columns='" + count + "' rows='" + count + "' tileWidth='" + length + "' tileHeight='" +
           length + "'>" + content + "</tilemap>";
}

class TileMapTest : public EngineTest {
protected:
    TileMap* show(const std::string& document) {
        TileMap* map = TileMap::fromXml(document, "/tmx", textures, "field.xml");
        scene->addChild(map);
        return map;
    }

    /// 100 by 100 yellow tiles, which have three other colours for neighbours in their image.
    TileMap* showYellowField() {
        std::string cells = "4";
        for (int i = 1; i < 100 * 100; ++i) cells += ",4";
        return show(square(100, 20, "<tileset image='quarters.png'/><layer>" + cells + "</layer>"));
    }

    static int pixelsUnlike(const Image& shot, const Pattern& expected) {
        int count = 0;
        for (int row = 0; row < shot.height(); ++row) {
            for (int column = 0; column < shot.width(); ++column) {
                const Color a = shot.pixelAt(column, row), b = expected(column, row);
                count += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 4;
            }
        }
        return count;
    }

    TexturesByKey textures{{"/tmx/quarters.png", quartersTexture(40, 40)}};
};

TEST_F(TileMapTest, LayersShowTheirTilesUprightAndInReadingOrder) {
    // Two white tiles in a clear margin of 3, with 5 between them; the second is clear in its lower half.
    textures["/tmx/spaced.png"] = Texture::fromImage(*patternImage(51, 26, [](int column, int row) {
        const bool inFirst = column >= 3 && column < 23 && row >= 3 && row < 23;
        const bool inSecond = column >= 28 && column < 48 && row >= 3 && row < 13;
        return Color{255, 255, 255}.withAlpha(inFirst || inSecond ? 255 : 0);
    }));
    TileMap* map = show(R"(<tilemap columns="3" rows="2" tileWidth="20" tileHeight="20">
        <tileset image="quarters.png"/> <tileset image="spaced.png" margin="3" spacing="5"/>
        <layer> 1, 2, 0,
                3, 4, 5 </layer>
        <layer> 0, 6, 0,
                0, 0, 0 </layer> </tilemap>)");
    ASSERT_TRUE(map);
    textures.clear();
    map->setPosition({100, 200});
    EXPECT_EQ(map->boundingBox(), (Rect{100, 200, 60, 40}));

    const Color white{255, 255, 255};
    const auto shot = screenshot();
    EXPECT_THAT(colorAt(*shot, {110, 230}), isColor(kRed));
    EXPECT_THAT(colorAt(*shot, {130, 235}), isColor(white));
    EXPECT_THAT(colorAt(*shot, {130, 225}), isColor(kGreen));
    EXPECT_THAT(colorAt(*shot, {150, 230}), isColor(colorAt(*shot, {0, 0})));
    EXPECT_THAT(colorAt(*shot, {110, 210}), isColor(kBlue));
    EXPECT_THAT(colorAt(*shot, {130, 210}), isColor(kYellow));
    EXPECT_THAT(colorAt(*shot, {140, 200}), isColor(white));
    EXPECT_THAT(colorAt(*shot, {159, 219}), isColor(white));
}

TEST_F(TileMapTest, NoSeamShowsAtAnyZoom) {
    TileMap* map = showYellowField();
    map->setAnchor(kCenterAnchor);
    map->setPosition({200.37f, 199.5f});
    for (const float degrees : {0.0f, 17.0f}) {
        for (const float scale : {0.31f, 1.0f, 1.2f, 2.97f}) {
            map->setRotation(degrees);
            map->setScale(scale);
            EXPECT_EQ(pixelsUnlike(*screenshot(), [](int, int) { return kYellow; }), 0) << scale;
        }
    }
}

TEST_F(TileMapTest, PaddedTilesJoinAsIfNeverCut) {
    const Pattern drawing = [](int column, int row) { return (column + 2 * row) % 7 < 3 ? kRed : kBlue; };
    const auto inDrawing = [](int inSheet) { return inSheet / 22 * 20 + inSheet % 22; };
    textures["/tmx/cut.png"] = Texture::fromImage(*patternImage(
        44, 44, [&](int column, int row) { return drawing(inDrawing(column), inDrawing(row)); }));
    const auto frameOf = [](Node* node) {
        node->setAnchor(kCenterAnchor);
        node->setPosition({200.3f, 200.6f});
        node->setScale(10.7f);
        return screenshot();
    };

    const auto tiled = frameOf(show(square(
        2, 20, "<tileset image='cut.png' margin='1' spacing='2' padded='true'/><layer>1,2,3,4</layer>")));
    const auto uncut = Texture::fromImage(*patternImage(42, 42, drawing));
    const auto whole = frameOf(scene->add<Sprite>(uncut));
    EXPECT_EQ(pixelsUnlike(*tiled, [&](int column, int row) { return whole->pixelAt(column, row); }), 0);
}

TEST_F(TileMapTest, OnlyVisibleTilesAreDrawnInOneCall) {
    TileMap* map = showYellowField();
    map->setPosition({-510, -710});
    screenshot();
    EXPECT_EQ(Renderer::shared().stats().quads, 21 * 21);
    EXPECT_EQ(Renderer::shared().stats().drawCalls, 1);

    for (const float scale : {0.0f, 1e-12f}) {
        map->setScale(scale);
        screenshot();
        EXPECT_EQ(Renderer::shared().stats().quads, 0);
    }
}

TEST_F(TileMapTest, ABadDocumentGivesNoMapAndOneLogLine) {
    const std::string set = "<tileset image='quarters.png'/>";
    for (const auto& [document, complaint] : std::vector<std::pair<std::string, std::string>>{
             {"<tilemap", "XML"},
             {"<other/>", "root"},
             {square(-1, 20, set), "columns"},
             {square(2'000'000'000, 20, set), "columns"},
             {square(1, 0, set), "tileWidth"},
             {square(1, 41, set), "smaller"},
             {square(1, 20, "<tileset/>"), "no image"},
             {square(1, 20, "<tileset image='gone.png'/>"), "/tmx/gone.png"},
             {square(1, 20, "<tileset image='two&#10;lines'/>"), "/tmx/two lines"},
             {square(1, 20, "<tileset image='quarters.png' margin='4000'/>"), "smaller"},
             {square(1, 20, set + "<layer>5</layer>"), "cell 1"},
             {square(2, 20, set + "<layer>1,x,1,1</layer>"), "cell 2"},
             {square(4096, 20, set + "<layer>1,1</layer>"), "size"}}) {
        EXPECT_FALSE(show(document)) << document;
        EXPECT_THAT(log.takeErrors(),
                    ElementsAre(testing::AllOf(HasSubstr("field.xml"), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace tests
