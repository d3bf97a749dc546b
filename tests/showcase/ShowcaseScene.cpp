/*
 * Builds the whole scene in its constructor, one region after another, at fixed places on a design
 * of 750 by 1334. Small helpers make the panels, labels, buttons and clipping nodes, and place
 * puts each on its parent. After that the scene just reports through the log: that it is ready,
 * clicks, the list's end, typed text and the back key.
 */
#include "tests/showcase/ShowcaseScene.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/GradientLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/tilemap/TileMap.h"
#include "engine/widgets/ListView.h"

namespace tests {

using namespace engine;

namespace {

constexpr Color kPaper{235, 239, 245};
constexpr Color kInk{51, 51, 51};
constexpr Color kAccent{63, 180, 12};

// Gives the node back in its own type, so that a call can be wrapped around its making and the
// result still be set up further.
template <class T>
T* place(Node* parent, T* node, Vec2 position) {
    node->setPosition(position);
    parent->addChild(node);
    return node;
}

NineSlice* makePanel(Size size, Color color = kWhite) {
    NineSlice* panel = NineSlice::fromImage("panel");
    panel->setContentSize(size);
    panel->setColor(color);
    return panel;
}

Label* makeText(std::string_view text, Color color = kInk) {
    auto* label = makeAuto<Label>(text, "sans-serif", 26.0f);
    label->setTextColor(color);
    return label;
}

// The widget itself draws nothing and takes the touches; the panel and the label are children at
// its middle. The title is captured by value, as callers pass temporary strings that are gone by
// the time of a click.
Widget* makeButton(const std::string& title, Size size, Color fill, Color ink) {
    auto* button = makeAuto<Widget>();
    button->setContentSize(size);
    button->setTouchEnabled(true);
    button->setClickCallback([title] { logInfo("showcase: clicked %s", title.c_str()); });
    place(button, makePanel(size, fill), size.center());
    place(button, makeText(title, ink), size.center());
    return button;
}

ClippingNode* makeClip(const std::string& shape, float scale) {
    Sprite* stencil = Sprite::fromImage(shape);
    stencil->setScale(scale);
    return makeAuto<ClippingNode>(stencil);
}

}  // namespace

ShowcaseScene::ShowcaseScene() {
    // Added first, so that it lies beneath everything else.
    add<ColorLayer>(kPaper);
    addLandscape();
    addTexts();
    addNestedClipping();
    addList();
    addControls();
    listenForBackKey();
}

// Logged here and not in the constructor, so that the line tells that the scene has been entered,
// not merely built.
void ShowcaseScene::onEnterFinished() {
    logInfo("showcase: ready");
}

void ShowcaseScene::addLandscape() {
    const TexturesByKey textures{{"tiles.png", TextureCache::shared().load("tiles.png")}};
    Node* ground = place(
        this, TileMap::fromXml(Files::shared().readText("ground.xml").value(), "", textures, "ground.xml"),
        {0, 834});
    // The trees, the windmill, the fountain and the title are children of the ground, so their
    // positions count from the ground's origin and not from the screen's.
    for (const Vec2& spot : {Vec2(70, 410), Vec2(150, 320), Vec2(690, 330)}) {
        place(ground, Sprite::fromImage("tree"), spot);
    }

    auto* windmill =
        place(ground, makeAuto<SkeletonNode>(SkeletonData::fromFiles("windmill.json", "windmill.atlas")),
              {340, 245});
    windmill->setAnimation(0, "loop", true);
    place(ground, ParticleSystem::fromFile("fountain.plist"), {560, 130});

    auto* title = place(ground, makeAuto<Label>("Showcase", "sans-serif-bold", 64.0f), {200, 70});
    title->setOutline({20, 80, 140}, 4);
    title->setShadow(kBlack.withAlpha(90), {0, -6});
}

void ShowcaseScene::addTexts() {
    constexpr const char* kTexts[] = {
        "ค้นหาสิ่งของทั้งหมดที่ซ่อนอยู่ในรูปภาพเพื่อเปิดพื้นที่ถัดไป",
        "अगला क्षेत्र खोलने के लिए चित्र में छिपी सभी वस्तुएँ ढूँढिए।",
        "Βρες όλα τα κρυμμένα αντικείμενα για να ανοίξεις νέα περιοχή.",
        "絵の中に隠れているものをすべて見つけて、次のエリアを開きましょう。",
    };
    constexpr Size kCard{345, 140};
    for (int i = 0; i < 4; ++i) {
        // Two columns and two rows, from the top left: card 3 is at 192 + 366 = 558 and 744 - 160
        // = 584. That leaves 21 units between the columns and 20 between the rows.
        Node* card = place(this, makePanel(kCard), Vec2(192 + 366 * (i % 2), 744 - 160 * (i / 2)));
        // The text's width is 345 - 36 = 309, so 18 units stay free on either side.
        place(card, makeText(kTexts[i]), kCard.center())->setDimensions({kCard.width - 36, 0});
    }
}

// The star's node is a child of the disc's, so its content passes both stencils: it shows inside
// the disc and, as the star is inverted, outside the star.
void ShowcaseScene::addNestedClipping() {
    ClippingNode* disc = place(this, makeClip("disc", 2.7f), {192, 330});
    ClippingNode* hole = place(disc, makeClip("star", 2.2f), {});
    hole->setInverted(true);
    // The action runs on the stencil, so the star-shaped hole turns, once in 8 seconds, while the
    // glow and the tree stay still.
    hole->stencil()->runAction(act::repeatForever(act::rotateBy(8, 360)));

    auto* glow = place(hole, makeAuto<GradientLayer>(Color{255, 200, 60}, Color{230, 60, 130}), {-200, -200});
    glow->setContentSize({400, 400});
    place(hole, Sprite::fromImage("tree"), {-110, -70});
}

void ShowcaseScene::addList() {
    auto* list = place(this, makeAuto<ListView>(), {385, 165});
    list->setContentSize({345, 330});
    list->setBounceEnabled(true);
    list->setItemsMargin(10);
    // Thirty rows of 64 with 29 gaps of 10 take 2210 units in a window of 330, so there is plenty
    // to scroll.
    for (int row = 1; row <= 30; ++row) {
        list->addChild(makeButton("Row " + std::to_string(row), {345, 64}, kWhite, kInk));
    }
    // Logs the arrival at the end, not each event there. The lambda keeps the last answer in
    // atEnd, so heights of -40, 0, 5, -3 and 0 log at the two zeros but not at 5, where the list
    // has bounced beyond its end.
    list->setScrollCallback([list, atEnd = false](ScrollView::ScrollEvent) mutable {
        const bool wasAtEnd = std::exchange(atEnd, list->innerContainerPosition().y >= 0);
        if (atEnd && !wasAtEnd) logInfo("showcase: end of list");
    });
}

void ShowcaseScene::addControls() {
    place(this, makeButton("Button", {345, 70}, kAccent, kWhite), {192, 105});

    // The field's background, placed first so that it lies behind. The field is 40 units narrower,
    // which keeps the text 20 units off either edge.
    place(this, makePanel({345, 70}), {558, 105});
    auto* field = place(this, makeAuto<EditBox>(Size{305, 70}), {558, 105});
    field->setPlaceholder("Type here");
    field->setTextColor(kInk);
    field->setDelegate(this);

    // These hold where the markup says nothing: "Rich" has a colour of its own, the link takes the
    // accent, and the rest is in ink.
    const RichTextDefaults defaults{.style = {.size = 26, .color = kInk}, .linkColor = kAccent};
    const char* markup =
        "<font color='#e63c82'>Rich</font> text with <a href='https://trovix.example/'>a link</a>";
    place(this, makeAuto<RichText>(markup, defaults), {375, 36});
}

void ShowcaseScene::listenForBackKey() {
    auto* listener = makeAuto<KeyListener>();
    listener->onReleased = [](Key key, Event&) {
        if (key == Key::Back) logInfo("showcase: back key");
    };
    Input::shared().addListener(listener, this);
}

// Called through the delegate set in addControls, with the field that was edited.
void ShowcaseScene::editBoxReturn(EditBox* box) {
    logInfo("showcase: typed %s", box->text().c_str());
}

}  // namespace tests
