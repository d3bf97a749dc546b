#include <nlohmann/json.hpp>

#include <typeindex>

#include "bridge/Device.h"
#include "desktop/java/JavaStandIn.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/GradientLayer.h"
#include "engine/text/RichText.h"
#include "engine/widgets/CheckBox.h"
#include "framework/calendar/CalendarView.h"
#include "framework/dialogs/ShallowTouches.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/lists/EmbedScrollView.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/nodes/SafeArea.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/text/Strings.h"
#include "framework/widgets/BgSprite.h"
#include "framework/widgets/CircularProgress.h"
#include "framework/widgets/FlatButton.h"
#include "framework/widgets/LayoutRow.h"
#include "framework/widgets/Padding.h"
#include "framework/widgets/QelvarProgressTimer.h"
#include "framework/widgets/RepeatSprite.h"
#include "framework/widgets/ScoreController.h"
#include "framework/widgets/TextField.h"
#include "tests/support/Skeletons.h"
#include "tests/support/UiTest.h"

namespace tests {
namespace {

using namespace engine;
using namespace qelvar;
using testing::Contains;
using testing::HasSubstr;

/// A phone whose display has a cutout at the bottom and at the top, and shows a banner of 30.
struct NotchedPhone : JavaPart {
    std::optional<JavaValue> call(const JavaCall& call) override {
        if (call.resultType() == "[I") return JavaInts{20, 0, 0, 60};
        if (call.method == "getBannerHeight") return 30;
        return standIn.call(call);
    }

    desktop::JavaStandIn standIn{{}};
};

/// The screen is 400 by 400, and "white.png" is both a file and a frame of 100 by 50.
class Layouts : public UiTest {
protected:
    Layouts() {
        writeAsset("white.png", pngBytes(*solidImage(100, 50, kWhite)));
        addFrame("white.png", 100, 50);
    }

    /// In place of what was built before.
    template <class T = Node>
    T* build(const std::string& xml, const Json& params = {}) {
        scene->removeAllChildren();
        writeAsset("layout/test.xml", xml);
        // The result is null when nothing was built and also when the node is not a T, so a test
        // that uses the pointer relies on both.
        return dynamic_cast<T*>(makeNodeWithXml(scene, "layout/test.xml", params));
    }

    template <class T = Node>
    T* find(std::string_view id) {
        return findChildById<T>(scene, id);
    }

    /// Where a picture of 100 by 50 with these attributes lands in a box of 300 by 200.
    Vec2 placeOf(const std::string& attributes) {
        // The inner Container has no size, so the picture has to be aligned in the outer one. Its
        // own centre is the anchor unless the attributes say otherwise.
        build("<Container size='300,200'><Container><Sprite id='it' src='white.png' " + attributes +
              "/></Container></Container>");
        return find("it")->position();
    }

    void writeSkeleton() {
        writeAsset("dot.png", pngBytes(*solidImage(10, 10, kWhite)));
        writeAsset("dot.atlas", kDotAtlas);
        writeAsset("dot.json", kDotSkeleton);
    }

    static void speakArabic() {
        setSupportedLangs({Language::English, Language::Arabic});
        setLang(Language::Arabic);
    }

    // The link is made from the phone, so the phone must be declared first: it is then built
    // before the link and destroyed after it.
    NotchedPhone phone;
    JavaLink link{phone};
};

TEST_F(Layouts, EveryTypeBuildsItsOwnKindOfNode) {
    writeSkeleton();
    writeAsset("font.json", R"({"image": "white.png", "lineHeight": 9, "glyphs": {"1": [0,0,5,5,0,0,6]}})");
    writeAsset("dust.plist", R"(<plist><dict><key>texture</key><string>white.png</string>
        <key>burst</key><integer>3</integer></dict></plist>)");
    // Each entry is an element without its brackets and the exact class it must yield. A subclass
    // does not pass, so "Container" must give a plain Node and "Row" a LayoutRow.
    const std::vector<std::pair<std::string, std::type_index>> cases{
        {"BMFont font='font.json' text='1'", typeid(Label)},
        {"BgSprite src='white.png'", typeid(BgSprite)},
        {"Button", typeid(FlatButton)},
        {"Calendar", typeid(CalendarView)},
        {"CheckBox bg='white.png' cross='white.png'", typeid(CheckBox)},
        {"CircularProgress outterRadius='20'", typeid(CircularProgress)},
        {"Clip stencil='white.png'", typeid(ClippingNode)},
        {"Color", typeid(ColorLayer)},
        {"Column size='50,50'", typeid(Node)},
        {"Container", typeid(Node)},
        {"EditBox size='90,40' inputMode='NUMERIC'", typeid(EditBox)},
        {"Gradient", typeid(GradientLayer)},
        {"GradientColor", typeid(GradientLayer)},
        {"Input size='90,40'", typeid(TextField)},
        {"Label", typeid(Label)},
        {"Layout", typeid(Layout)},
        {"Line", typeid(DrawNode)},
        {"ListView", typeid(ListView)},
        {"Padding bg='white.png'", typeid(Padding)},
        {"Particle src='dust.plist'", typeid(ParticleSystem)},
        {"ProgressTimer img='white.png'", typeid(QelvarProgressTimer)},
        {"Rect", typeid(ColorLayer)},
        {"RepeatSprite src='white.png' size='-1,-1'", typeid(RepeatSprite)},
        {"RichText", typeid(RichText)},
        {"Row", typeid(LayoutRow)},
        {"Scale9 src='white.png'", typeid(NineSlice)},
        {"ScoreController", typeid(ScoreController)},
        {"ScrollView", typeid(EmbedScrollView)},
        {"ShallowTouches", typeid(ShallowTouches)},
        {"Spine src='dot'", typeid(SpineAnimation)},
        {"Sprite src='white.png'", typeid(Sprite)},
        {"Widget", typeid(Widget)},
    };
    for (const auto& [element, type] : cases) {
        const Node* node = build("<" + element + "/>");
        EXPECT_TRUE(node && typeid(*node) == type) << element;
        // Running frames with the node in the scene also puts it through updating and drawing,
        // beyond mere construction.
        runFrames();
    }
}

TEST_F(Layouts, WhatCannotBeBuiltIsLoggedByNameAndSparesItsSiblings) {
    // Each broken element names "lost", so one matcher serves them all, and each stands before a
    // Widget. One child in the result means that the broken element left nothing behind and that
    // building went on to its sibling.
    for (const std::string element :
         {"Sprite src='lost'", "Scale9 src='lost'", "BgSprite src='lost'", "RepeatSprite src='lost'",
          "Clip stencil='lost'", "ProgressTimer img='lost'", "Particle src='lost'", "BMFont font='lost'",
          "EditBox inputMode='lost'"}) {
        EXPECT_EQ(build("<Container><" + element + "/><Widget/></Container>")->children().size(), 1u);
        EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("lost"))) << element;
    }
    EXPECT_EQ(makeNodeWithXml(scene, "layout/lost.xml"), nullptr);
    EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("layout/lost.xml")));

    // A missing background costs only the background: the container is still built and its opacity
    // applied.
    EXPECT_EQ(build("<Container background='lost' opacity='9'/>")->opacity(), 9);
    EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("lost")));

    // Loose text, unknown names, a name in the wrong case and an Animation outside a Spine add no
    // node.
    EXPECT_TRUE(build("<Container>words<Sprites/><label/><Animation/></Container>")->children().empty());
}

TEST_F(Layouts, CommonAttributesAndParametersApply) {
    // A size of -1 takes the full extent of the parent, here 400, and 25% of 400 gives 100. The id
    // comes from the parameters, so find("box") works only if ${name} was replaced.
    Node* root = build(R"(<Container size="-1,25%" cascadeOpacity="False">
        <Container id="${name}" z="3" scaleY="2" opacity="300" anchor="1,0.5" color="#80ff0000" rotate="30"
                   visible="maybe" ignoreAnchor="true" background="white.png" position="50%,7" align="top"/>
        </Container>)",
                       {{"name", "box"}});
    EXPECT_EQ(root->contentSize(), (Size{400, 100}));
    EXPECT_FALSE(root->cascadesOpacity());

    const Node* box = find("box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->zOrder(), 3);
    EXPECT_EQ(box->scale(), Vec2(1, 2));
    // The opacity of 300 wraps around in a byte to 300 - 256 = 44, and it replaces the alpha of
    // 0x80 that the colour carries.
    EXPECT_EQ(box->displayedColor(), kRed.withAlpha(44));
    EXPECT_EQ(box->anchor(), Vec2(1, 0.5f));
    EXPECT_EQ(box->rotation(), 30);
    // An explicit position wins over align: x is 50% of 400, and y stays 7 although align asks for
    // the top.
    EXPECT_EQ(box->position(), Vec2(200, 7));
    // The word "maybe" counts as false, so the box is hidden.
    EXPECT_TRUE(box->cascadesOpacity() && box->ignoresAnchor() && !box->isVisible());
    // The box has no size of its own, so its background is centred in the root's 400 by 100. The
    // negative z below keeps it behind the other children.
    EXPECT_EQ(box->children().at(0)->position(), Vec2(200, 50));
    EXPECT_LT(box->children().at(0)->zOrder(), 0);
}

TEST_F(Layouts, ActionsRunFromTheElementAndFromAFile) {
    writeAsset("fade.xml", "<Action><FadeOut duration='0.1'/></Action>");
    // Both actions apply to the element that contains them. The file is named without its
    // extension and is looked up outside the layout folder.
    Node* node = build(
        "<Container><Action src='fade'/><Action><Scale duration='0.1' value='2'/></Action></Container>");
    wait(0.3f);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_THAT(node->scale(), isNear({2, 2}));
}

TEST_F(Layouts, NodesAlignInTheNearestBox) {
    // All cases add an offset of 20,10, which points inwards from an edge. For leftBottom, x is 50
    // + 20 = 70 and y is 25 + 10 = 35; for rightTop, x is 300 - 50 - 20 = 230 and y is 200 - 25 -
    // 10 = 165. From the centre the offset is simply added, which gives 170 and 110.
    const std::vector<std::pair<std::string, Vec2>> cases{
        {"align='leftBottom'", {70, 35}},
        {"align='left'", {70, 110}},
        {"align='leftTop'", {70, 165}},
        {"align='bottom'", {170, 35}},
        {"align='center'", {170, 110}},
        {"align='top'", {170, 165}},
        {"align='rightBottom'", {230, 35}},
        {"align='right'", {230, 110}},
        {"align='rightTop'", {230, 165}},
        {"align='center' anchor='0,0'", {170, 110}},
        {"align='middle' anchor='0,0'", {120, 85}},
        {"align='rightTop' scale='2' anchor='1,0'", {280, 90}},
        {"align='rightTop' ignoreAnchor='true'", {180, 140}},
        {"align='left' enableRTL='true'", {70, 110}},
        {"size='100,0'", {0, 0}},
    };
    for (const auto& [attributes, expected] : cases) {
        EXPECT_THAT(placeOf(attributes + " offset='20,10'"), isNear(expected)) << attributes;
    }
}

TEST_F(Layouts, AlignmentFollowsTheScreen) {
    const Rect safe = getSafeAreaRect();
    const float top = 400 - safe.maxY();
    // The insets of the screen are applied inside the box, although the box is smaller than the
    // screen.
    EXPECT_EQ(placeOf("align='top' safeTop='' safeBottom=''").y, 175 - top);
    EXPECT_EQ(placeOf("align='bottom' safeTop='' safeBottom='noAd'").y, 25 + safe.y);
    // Without "noAd" the banner's 30 is added to the bottom inset: 25 + 30 = 55. The line above
    // leaves it out.
    EXPECT_EQ(placeOf("align='bottom' safeBottom=''").y, 55 + safe.y);
    // With both insets the centre moves by half their difference, while "left" below keeps its
    // height of 100.
    EXPECT_EQ(placeOf("align='center' safeTop='' safeBottom='noAd'").y, 100 + (safe.y - top) / 2);
    EXPECT_EQ(placeOf("align='left' safeTop='' safeBottom=''").y, 100);

    // All three offsets are given at once, so the one that shows in x tells which attribute the
    // screen's shape selected. The layout is built again after each change of the design size.
    for (const auto& [screen, offset] :
         {std::pair<Size, float>{{900, 1500}, 1}, {{1000, 1600}, 2}, {{1000, 1334}, 3}}) {
        Director::shared().view()->setDesignSize(screen);
        EXPECT_EQ(placeOf("align='left' offset='1' offsetX='2' offsetPad='3'").x, 50 + offset);
    }
}

TEST_F(Layouts, OnlyWhatOptsInIsMirrored) {
    speakArabic();
    // Mirroring turns x = 70 into 300 - 70 = 230 and leaves y alone. The same element without
    // enableRTL stays at 70, even in Arabic.
    EXPECT_THAT(placeOf("align='leftTop' offset='20,10' enableRTL='true'"), isNear({230, 165}));
    EXPECT_THAT(placeOf("align='leftTop' offset='20,10'"), isNear({70, 165}));
    EXPECT_EQ(build<Label>("<Label textAlign='left' enableRTL='true'/>")->alignment(), TextAlign::Right);
    EXPECT_TRUE(build<Sprite>("<Sprite src='white.png' flipRTL='true'/>")->isFlippedX());
    EXPECT_TRUE(build<FlatButton>("<Button icon='white.png' iconFlipRTL='true'/>")->icon()->isFlippedX());
}

TEST_F(Layouts, RowsAndColumnsPackOrShareTheirRoom) {
    struct Case {
        std::string type, attributes;
        Size size;
        Vec2 first, second;
    };
    // Without a size the group packs its children: 100 + 10 + 50.5 = 160.5 becomes a width of 160,
    // and the second widget is centred at 110 + 25.25 + 1 = 136.25. With a size each child gets an
    // equal share: 200 / 2 = 100, so the centres are 50 and 150, plus the offset. Columns run from
    // the top, so the first child has the larger y.
    for (const Case& c : std::vector<Case>{
             {"Row", "marginBetween='10'", {160, 41}, {50, 20}, {136.25f, 22}},
             {"Column", "marginBetween='10'", {100, 81}, {50, 60.5f}, {51, 16.65f}},
             {"Row", "size='200,90'", {200, 90}, {50, 45}, {151, 47}},
             {"Column", "size='90,200'", {90, 200}, {45, 150}, {46, 52}},
         }) {
        SCOPED_TRACE(c.type + " " + c.attributes);
        // The first widget has the higher z, which must not change its place. The offset of the
        // second moves only itself and does not count in the size of the group.
        const Node* group =
            build("<" + c.type + " " + c.attributes +
                  "><Widget size='100,41' z='1'/><Widget size='50.5,30.7' offset='1,2'/></" + c.type + ">");
        EXPECT_EQ(group->contentSize(), c.size);
        EXPECT_THAT(group->position(), isNear({200, 200}));
        EXPECT_THAT(group->children()[0]->position(), isNear(c.first));
        EXPECT_THAT(group->children()[1]->position(), isNear(c.second));
    }
}

TEST_F(Layouts, APaddingPlacesItsChildByItsUnevenSides) {
    // The order is left, bottom, right, top: the width is 30 + 100 + 10 = 140 and the height is 4
    // + 50 + 16 = 70.
    const Node* padding = build("<Padding padding='30,4,10,16'><Sprite id='it' src='white.png'/></Padding>");
    runFrames();
    EXPECT_EQ(padding->contentSize(), (Size{140, 70}));
    EXPECT_EQ(find("it")->boundingBox(), (Rect{30, 4, 100, 50}));
}

TEST_F(Layouts, AClipFollowsItsBoxOrCutsABackdropAnywhere) {
    // The stencil is stretched to 80 by 80 in the top left corner, so x from 0 to 80 shows the
    // colour. The points lie 5 to either side of that edge.
    build(
        "<Clip stencil='white.png' size='80,80' align='leftTop'><Color color='#f00' "
        "position='-50,-50'/></Clip>");
    EXPECT_THAT(colorAt({75, 325}), isColor(kRed));
    EXPECT_THAT(colorAt({85, 325}), isColor(kBlack));

    // Inverted, the stencil cuts a hole of its natural 100 by 50 around (100, 300). It ends at x =
    // 150, between the two points.
    build("<Clip stencil='white.png' inverted='true' pos='100,300'><Color color='#f00'/></Clip>");
    EXPECT_THAT(colorAt({145, 300}), isColor(kBlack));
    EXPECT_THAT(colorAt({155, 300}), isColor(kRed));
}

TEST_F(Layouts, AColourIsAppliedOnce) {
    build("<Line from='0,100' to='400,100' width='10' color='#804020'/>");
    // A colour multiplied in twice would turn 128 into about 64, so the exact values show a single
    // application. The full block glyph below gives a plain area to read in the same way.
    EXPECT_THAT(colorAt({200, 103}), isColor({128, 64, 32}));
    build("<RichText text='█' fontSize='100' color='#804020'/>");
    EXPECT_THAT(colorAt({200, 200}), isColor({128, 64, 32}));
}

TEST_F(Layouts, AProgressBarFillsFromTheLeftAndFadesWithItsParent) {
    // The bar reaches from 150 to 250, so 30 percent ends at x = 180, between the two points. Half
    // opacity over black turns white into 128.
    build("<Container opacity='128'><ProgressTimer img='white.png' percent='30'/></Container>");
    EXPECT_THAT(colorAt({175, 220}), isColor({128, 128, 128}));
    EXPECT_THAT(colorAt({185, 220}), isColor(kBlack));
}

TEST_F(Layouts, ALabelIsTranslatedAndWrapsOrShrinks) {
    writeAsset("i18n/en.json", R"({"KEY": "several words that need room"})");
    loadStrings();
    const Size natural = build("<Label text='KEY'/>")->contentSize();

    // Colours put alpha first: #80ff0000 is red with an alpha of 128.
    const auto* wrapped = build<Label>("<Label text='KEY' width='100' textColor='#80ff0000'/>");
    EXPECT_EQ(wrapped->text(), "several words that need room");
    EXPECT_EQ(wrapped->textColor(), kRed.withAlpha(128));
    EXPECT_GT(wrapped->contentSize().height, natural.height);

    // The presence of autoScale is enough, even with an empty value. It shrinks the text to the
    // width of 100 but does not enlarge it to 9000.
    const Rect shrunk = build("<Label text='KEY' width='100' autoScale='' align='left'/>")->boundingBox();
    EXPECT_THAT(Vec2(shrunk.x, shrunk.width), isNear({0, 100}));
    EXPECT_EQ(build("<Label text='KEY' width='9000' autoScale=''/>")->scale(), Vec2(1));
}

TEST_F(Layouts, AButtonTakesItsPartsAndLooks) {
    auto* button = build<FlatButton>(R"(<Button icon="white.png" iconScale="0.5" text="Go" textSize="28.7"
        textAlign="horizontal" textMargin="10" textColor="#00f" clickTextColor="#0f0" bgColor="#f00"
        align="leftBottom"/>)");
    // The font size of 28.7 is cut to a whole 28 and not rounded.
    EXPECT_EQ(button->label()->fontSize(), 28);
    EXPECT_THAT(button->boundingBox().origin(), isNear({0, 0}));
    // The icon at half scale is 50 wide and the margin is 10, which makes the 60 beside the label.
    EXPECT_FLOAT_EQ(button->contentSize().width, 60 + button->label()->contentSize().width);
    EXPECT_EQ(button->label()->textColor(), kBlue);
    button->setHighlighted(true);
    EXPECT_EQ(button->label()->textColor(), kGreen);
    // This point lies in the margin between icon and label, where only the background shows.
    EXPECT_THAT(colorAt({55, 5}), isColor(kRed));

    // With a mask the highlight darkens the picture itself, from 255 to 223.
    build<FlatButton>("<Button bg='white.png' size='200,80' mask='true'/>")->setHighlighted(true);
    EXPECT_THAT(colorAt({290, 230}), isColor({223, 223, 223}));
}

TEST_F(Layouts, ASkeletonLoopsUnlessToldNotTo) {
    writeSkeleton();
    // In 2.5 seconds a looping animation completes twice, and one with repeat='False' only once.
    for (const auto& [attributes, passes] : {std::pair{"", 2}, {"index='1' repeat='False'", 1}}) {
        int completed = 0;
        build<SpineAnimation>("<Spine src='dot'><Animation name='jump' " + std::string(attributes) +
                              "/></Spine>")
            ->setOnCompleteCallback([&](const std::string&) { ++completed; });
        wait(2.5f);
        EXPECT_EQ(completed, passes);
    }
}

TEST_F(Layouts, TheGameAddsItsButtonAndItsVersion) {
    for (const char* look : {"nor", "click", "disable"}) {
        addFrame("common/btn_common_" + std::string(look) + ".png", 130, 130);
    }
    const auto* button =
        build<FlatButton>("<CommonButton style='blue' size='300,140' text='Go' textSize='30'/>");
    EXPECT_EQ(button->label()->fontSize(), 30);
    EXPECT_THAT(colorAt({60, 140}), isColor({5, 144, 241}));

    // An unknown style yields no node at all, and the log names it.
    EXPECT_EQ(build("<CommonButton style='pink'/>"), nullptr);
    EXPECT_THAT(log.takeErrors(), Contains(HasSubstr("pink")));

    EXPECT_EQ(build<Label>("<Version textSize='20'/>")->text(), "VERSION " + zumbra::getVersion());
}

TEST_F(Layouts, CodeAlignsInTheParentsPlainOrScaledBox) {
    Node* parent =
        build("<Container size='300,200' scale='2'><Sprite id='other' src='white.png'/></Container>");
    Node* node = makeSprite(parent, "white.png");
    node->setScale(0.5f);

    // Centring uses the parent's own box of 300 by 200: 150 + 1 and 100 + 2.
    Align(node).centerX(1).centerY(2);
    EXPECT_EQ(node->position(), Vec2(151, 102));
    // Margins are measured in the scaled box of 600 by 400, with the node at half its size of 100
    // by 50: 600 - 25 - 10 = 565 and 400 - 12.5 - 20 = 367.5.
    Align(node).rightMargin(10).topMargin(20);
    EXPECT_EQ(node->position(), Vec2(565, 367.5f));
    Align(node).leftTop(1, 2);
    EXPECT_EQ(node->position(), Vec2(1, 398));
    Align(node).belowLeft(find("other"), 1, 2);
    EXPECT_EQ(node->position(), Vec2(151, 48));

    // A parent without width gives no box to align in, so the screen's width of 400 is used: 400 -
    // 1 = 399.
    parent->setContentSize({0, 100});
    Align(node).rightBottom(1, 2);
    EXPECT_EQ(node->position(), Vec2(399, 2));

    // A null node must pass through the whole chain without effect.
    Align(nullptr).centerBottom().topMargin(1).rightMargin(1).belowLeft(node);
}

}  // namespace
}  // namespace tests
