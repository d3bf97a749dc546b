/*
 * Builds a help page by stacking nodes on a panel from the bottom up. The reward part goes in
 * first and ends up below, then the mode's description, picture and title. Each node's place
 * depends on those already there, so the order of the calls is the layout. The panel is a child of
 * the dialog beside an empty content, and has its own entrance and exit. The textures are dropped
 * from the cache on leaving.
 */
#include "Classes/game/dialogs/GameGuideDialog.h"

#include <algorithm>

#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/Widget.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/nodes/SafeArea.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr uint8_t kBgOpacity = 218;
// Named once because onExit() must remove the same file that addRewardPart() loads.
constexpr char kBoxPicture[] = "res/img_guide_box.png";
constexpr Color kTitleColor{255, 232, 38};
constexpr float kLineWidth = 650;
constexpr float kDescriptionWidth = 500;
/// Half of it is meant for each end of the stack.
constexpr float kPanelPadding = 100;

struct ModePage {
    const char* titleKey;
    const char* descriptionKey;
    const char* picture;
};

/// Null for an unknown type.
const ModePage* pageOf(GameGuideDialog::Type type) {
    static constexpr ModePage kDaily{"DAILY", "Complete 4 levels", "res/img_guide_daily.png"};
    static constexpr ModePage kCoinRush{"COIN RUSH", "Find coins within time limit",
                                        "res/img_guide_event.png"};
    if (type == GameGuideDialog::Daily) return &kDaily;
    return type == GameGuideDialog::CoinRush ? &kCoinRush : nullptr;
}

Label* makeLine(const char* key, float size, Color color = kWhite) {
    Label* line = makeBoldLabel(nullptr, L_STR(key), size, color);
    shrinkToWidth(line, kLineWidth);
    return line;
}

Label* makeDescription(const char* key) {
    Label* description = makeBoldLabel(nullptr, L_STR(key), 36, kWhite);
    description->setAlignment(TextAlign::Center);
    // Short texts keep their natural width. Longer ones wrap at 500 and grow in height, which the
    // stacking then takes into account.
    if (description->contentSize().width > kDescriptionWidth)
        description->setDimensions({kDescriptionWidth, 0});
    return description;
}

}  // namespace

bool GameGuideDialog::init(Type type) {
    _type = type;
    return DialogBase::init();
}

void GameGuideDialog::makeContent() {
    _bgOpacity = kBgOpacity;
    // With an empty content, every touch is outside.
    _dismissOnTouchOutside = true;
    _content = makeAuto<Node>();

    _panel = add<Widget>();
    // Needed for the fade in showEnterAnimation(), which sets the opacity on the panel alone.
    _panel->setCascadesOpacity(true);
    addRewardPart();
    addModePart();
    placePanel();
    Sounds::playEffect(Sounds::EffectType::GUIDE_PROMPT);
}

void GameGuideDialog::addRewardPart() {
    addChildToPanel(makeLine("Tap To Continue", 42), 0);
    addChildToPanel(makeLine("Win rewards!", 36), 100);
    addPicture(kBoxPicture);
    _arrow = create<SpineAnimation>("spine/tutorial/arrow.json");
    // The stacking goes by content size, so the arrow is given one before it is added.
    _arrow->setContentSize({110, 130});
    addChildToPanel(_arrow, 25);
}

void GameGuideDialog::addModePart() {
    const ModePage* page = pageOf(_type);
    // An unknown type still gets the reward part, with nothing above it.
    if (!page) return;
    addChildToPanel(makeDescription(page->descriptionKey), 15);
    addPicture(page->picture);
    addChildToPanel(makeLine(page->titleKey, 48, kTitleColor), 50);
}

void GameGuideDialog::addPicture(const std::string& file) {
    Sprite* picture = makeSprite(nullptr, file);
    // Scaled before it is added, because addChildToPanel() works with the scaled size.
    if (picture) picture->setScale(1.33f);
    addChildToPanel(picture, 5);
}

void GameGuideDialog::addChildToPanel(Node* node, float margin) {
    if (!node) return;
    const float anchor = node->anchor().y;
    // The factor is 0.5 for a centred anchor, 0.25 for an anchor at the bottom and 1.25 for one at
    // the top. With the stack at 100, a margin of 25 and a centred node 40 high, y is 100 + 25 +
    // 20 = 145.
    node->setY(stackHeight() + margin + scaledSize(*node).y * (anchor + std::abs(0.5f - anchor) / 2));
    _panel->addChild(node);
    Align(node).centerX();
}

float GameGuideDialog::stackHeight() const {
    float top = 0;
    for (const Node* child : _panel->children()) {
        // Takes each position as the node's middle, so the node in that example raises the stack
        // to 165. An empty panel gives 0.
        top = std::max(top, child->position().y + scaledSize(*child).y / 2);
    }
    return top;
}

void GameGuideDialog::placePanel() {
    const float height = stackHeight() + kPanelPadding;
    const float bottom = getBottomInset();
    const float scale = (getSafeAreaRect().maxY() - bottom) / height;
    _panel->setContentSize({visibleSize().width, height});
    _panel->setAnchor({0.5f, 0.5f});
    _panel->setScale(scale);
    Align(_panel).centerBottom(bottom + (kPanelPadding + height) / 2 * scale);
}

void GameGuideDialog::showEnterAnimation(float delay) {
    setOpacity(0);
    runAction(act::sequence(act::delay(delay), act::fadeTo(0.15f, kBgOpacity)));

    _panel->setScale(0);
    _panel->setOpacity(0);
    _panel->runAction(act::spawn(act::sequence(act::delay(delay), act::scaleTo(0, 0.2f),
                                               act::scaleTo(0.16f, 1.15f), act::scaleTo(0.16f, 1)),
                                 act::fadeIn(0.3f)));
}

void GameGuideDialog::showExitAnimation() {
    // A tap may come during the entrance, whose scaling would otherwise go on against the
    // shrinking.
    _panel->stopAllActions();
    _panel->runAction(act::scaleTo(0.2f, 0));
    // The fade outlasts the shrinking by 0.1 seconds, so the panel is gone from view before the
    // dialog is removed.
    runAction(act::sequence(act::fadeOut(0.3f), act::removeSelf()));
}

void GameGuideDialog::onExit() {
    TextureCache::shared().remove(kBoxPicture);
    _arrow->forceReleaseTexture();
    // Looked up by the same type as in addModePart(), so an unknown one has no picture to drop.
    if (const ModePage* page = pageOf(_type)) TextureCache::shared().remove(page->picture);
    DialogBase::onExit();
}
