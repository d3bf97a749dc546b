/*
 * Checks what happens between the files and a usable skeleton: faulty input, replaced file access
 * and the lifetime of textures. The two tables write one bad file per case, expect a null result
 * and exactly one logged error, and look for a telling part of its text. The later tests swap in a
 * reader and a page loader of their own, then follow a texture from the cache through the atlas to
 * the last node that draws it.
 */
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonFiles.h"
#include "tests/engine/skeleton/SkeletonTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using SkeletonLoadingTest = tests::SkeletonTest;

TEST_F(SkeletonLoadingTest, AFaultyAtlasFailsWithOneLineThatSaysWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "no page"},
        {std::string("\x89PNG\0\1", 6), "not text"},
        {"region a 0 0 1 1", "before any page"},
        {"page ../secret.png", "outside"},
        {"page /secret.png", "outside"},
        {"page p.png filter linear mipmap", "magnify"},
        {"page p.png wrap clamp tight", "\"tight\""},
        {"page p.png\r\n\r\nregion a 0 0 1", "line 3: the line ends"},
        {"page p.png\nregion a 0 0 -1 1", "\"-1\""},
        {"page p.png\nregion a 0 0 99999999999 1", "\"99999999999\""},
        {"page p.png\nregion a 0 0 1x 1", "\"1x\""},
        {"page p.png\nregion a 0 0 1 1 1", "no sense"},
        {"page p.png\nregion a 0 0 4 4 trimmed 1 0 4 4", "does not fit"},
        {"page p.png\nregion a 0 0 1 1\nregion a 0 0 1 1", "twice"},
    };
    for (const auto& [text, reason] : cases) {
        writeAsset("bad.atlas", text);
        EXPECT_FALSE(SkeletonData::fromFiles("figure.json", "bad.atlas")) << text;
        // ElementsAre with one matcher also fails on a second line, so a fault may not cause
        // follow-up errors.
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(reason))) << text;
    }
}

TEST_F(SkeletonLoadingTest, AFaultySkeletonFailsWithOneLineThatSaysWhere) {
    // Supplies the bone "b" and the slot "red" that the timelines may name, so that the fault in
    // the animation is the only one.
    const auto animated = [](const std::string& animation) {
        return R"({"bones": [{"name": "b"}], "slots": [{"name": "red"}], "animations": {"a": )" + animation +
               "}}";
    };
    // Most reasons contain the path to the faulty value, with array elements by index. The 50,000
    // nested brackets are well-formed JSON, so they have to get through the parser without
    // exhausting the stack and fail on their type. A number may fit a float and still be refused,
    // as 1e30 is. The line break in the unknown key turns into a space, which keeps the report on
    // one line.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not JSON"},
        {R"({"bones": [{"na)", "not JSON"},
        {std::string(50'000, '[') + std::string(50'000, ']'), "expected an object"},
        {R"({"size": [1e999, 1]})", "too large"},
        {R"({"size": [1e30, 1]})", "/size/0: the number is too large"},
        {R"({"size": [-1, 1]})", "negative"},
        {R"({"bo\nnes": []})", "/bo nes: unknown key"},
        {R"({"bones": [{"name": "a", "parent": "a"}]})", "/bones/0/parent"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "/bones/1: the name is taken"},
        {R"({"bones": [{}]})", "\"name\" is missing"},
        {R"({"slots": [{"name": "pink"}]})", "no region \"pink\""},
        {R"({"slots": [{"name": "red", "color": "#12345g"}]})", "/slots/0/color"},
        {R"({"slots": [{"name": "red", "show": "blue"}]})", "no attachment \"blue\""},
        {R"({"slots": [{"name": "red", "attachments": [7]}]})", "expected an object"},
        {R"({"skins": {"s": {"hat": []}}})", "/skins/s/hat"},
        {animated(R"({"move": {"c": [[0, [0, 0]]]}})"), "no bone \"c\""},
        {animated(R"({"rotate": {"b": []}})"), "no keys"},
        {animated(R"({"rotate": {"b": [[0]]}})"), "/animations/a/rotate/b/0"},
        {animated(R"({"rotate": {"b": [[1, 0], [0, 0]]}})"), "out of order"},
        {animated(R"({"rotate": {"b": [[0, 0, "wobbly"]]}})"), "no curve"},
        {animated(R"({"show": {"red": [[0, "blue"]]}})"), "no attachment"},
        {animated(R"({"events": [[-1, "e"]]})"), "negative"},
        {animated(R"({"duration": 1, "events": [[2, "e"]]})"), "beyond the duration"},
    };
    for (const auto& [text, reason] : cases) {
        // Shows the reason and not the text, which is 100,000 characters long in one case.
        EXPECT_FALSE(load(text)) << reason;
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(reason)));
    }
    EXPECT_FALSE(SkeletonData::fromFiles("missing.json", kAtlasPath));
    // The file still holds the last faulty text of the table, yet only the null atlas is reported,
    // so that check comes first.
    EXPECT_FALSE(SkeletonData::fromFile("figure.json", nullptr));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("missing.json"), HasSubstr("no atlas")));
}

TEST_F(SkeletonLoadingTest, FilesAndPagesCanComeFromElsewhere) {
    struct PackReader : SkeletonFileReader {
        std::optional<Bytes> read(const std::string& path) override {
            // Everything but the one packed path goes to the normal reader, which the skeleton
            // file below relies on.
            if (path != "pack/a.atlas") return SkeletonFileReader::read(path);
            const std::string_view text =
                "page p.webp filter mipmap-linear-nearest nearest wrap mirror repeat\n"
                "page sub/q.png\nregion red 0 0 10 10";
            return Bytes(text.begin(), text.end());
        }
    } reader;
    struct PackLoader : AtlasPageLoader {
        // Only notes the request and gives the page no texture. The method is const, hence the
        // mutable list.
        void load(AtlasPage& page, const std::string& path) const override {
            asked.push_back((testing::Message() << path << ' ' << int(page.minFilter) << int(page.magFilter)
                                                << int(page.uWrap) << int(page.vWrap))
                                .GetString());
        }
        mutable std::vector<std::string> asked;
    } loader;

    SkeletonFiles::shared().setReader(&reader);
    const auto atlas = Atlas::fromFile("pack/a.atlas", loader);
    // Page paths are taken relative to the folder of the atlas. The digits are the enum values of
    // the minifying filter, the magnifying filter and the two wraps, so reordering those enums
    // changes them. The second page names none and shows the defaults.
    EXPECT_THAT(loader.asked, ElementsAre("pack/p.webp 5102", "pack/sub/q.png 2211"));

    // The pages got no texture, which leaves a skeleton that works and draws nothing.
    writeAsset("figure.json", R"({"size": [30, 40], "slots": [{"name": "red"}]})");
    const auto* node = scene->add<SkeletonNode>(SkeletonData::fromFile("figure.json", atlas));
    ASSERT_TRUE(node->data());
    EXPECT_EQ(node->data()->size(), (Size{30, 40}));
    runFrames();
    EXPECT_EQ(Renderer::shared().stats().quads, 0);

    // The reader is a local object passed by address, so it is taken out again before it goes out
    // of scope. After that the packed path leads nowhere.
    SkeletonFiles::shared().setReader(nullptr);
    EXPECT_FALSE(Atlas::fromFile("pack/a.atlas"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("cannot be read")));
}

TEST_F(SkeletonLoadingTest, AnUnloadedAtlasLastsAsLongAsItsNodes) {
    writeAsset("figure.json", R"({"slots": [{"name": "red"}]})");
    auto atlas = Atlas::fromFile(kAtlasPath);
    auto* node = scene->add<SkeletonNode>(SkeletonData::fromFile("figure.json", atlas));
    const WeakPtr<Texture> texture(atlas->pages()[0].texture);
    // The cache and the atlas page hold one reference each; the weak pointer adds none.
    EXPECT_EQ(texture.get()->referenceCount(), 2);

    TextureCache::shared().remove(texture.get());
    // Now only the node, through its skeleton data, keeps the atlas and its texture alive.
    atlas = nullptr;
    runFrames();
    EXPECT_EQ(Renderer::shared().stats().quads, 1);

    node->removeFromParent();
    runFrames(2);
    EXPECT_FALSE(texture.get());
}
