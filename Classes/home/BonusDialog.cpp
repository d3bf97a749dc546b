/*
 * Builds one of two panels, depending on whether the rewards hold the `Consumed` key: the rewards
 * with a Claim button, or a notice with an OK button and a cross. Pictures are made before labels,
 * because each amount takes its x from the picture at the same index. Claim pays first, then
 * animates the pictures and amounts, and dismisses the dialog once that has played. The textures
 * of the two reward pictures leave the cache when the dialog exits.
 */
#include "Classes/home/BonusDialog.h"

#include "Classes/game/RewardAnimation.h"
#include "Classes/ui/CommonButtons.h"
#include "Classes/ui/NumberFont.h"
#include "engine/actions/Actions.h"
#include "engine/render/NineSlice.h"
#include "engine/render/TextureCache.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr char kCoinPicture[] = "res/img_bonus_coin.png";
constexpr char kHintPicture[] = "res/img_bonus_hint.png";

constexpr Rect kPanelInsets{52, 52, 2, 2};
constexpr Size kRewardsPanel{628, 769};
constexpr Size kClaimedPanel{628, 477};
/// Above the middle of the screen.
constexpr float kPanelRise = 30;

constexpr Color kTitleColor{51, 51, 51, 255};
constexpr Color kAmountColor{101, 101, 101, 255};
constexpr float kRewardsTitleSize = 48;
constexpr float kRewardsTitleTop = 56;
constexpr float kClaimedTitleSize = 46;
constexpr float kClaimedTitleTop = 110;
constexpr float kTitleWidth = 560;
constexpr float kDebrisTop = 126;
constexpr float kItemTop = 156;
constexpr float kAmountSize = 68;
constexpr float kAmountBottom = 272;
constexpr float kPairScale = 0.8f;
/// From the middle to each of two pictures.
constexpr float kPairSpread = 115;

constexpr Size kButtonSize{528, 128};
constexpr float kButtonBottom = 105;
constexpr Size kCloseSize{85, 85};
constexpr float kCloseInset = 15;

constexpr float kFadeSeconds = 0.2f;
constexpr float kSwellSeconds = 0.15f;
constexpr float kSwell = 1.2f;
constexpr float kCloseDelay = 0.3f;

/// Places a node whose anchor is its middle by the top edge, `top` below that of its parent.
void placeByTop(Node* node, float x, float top) {
    // Picture factories can return null, so a missing picture is passed over here and callers need
    // not check.
    if (!node) return;
    // The scale counts, so a node has to be scaled before it is placed. In a parent 769 high, a
    // node 48 high with a `top` of 56 gets y = 769 - 56 - 24 = 689.
    const float height = node->contentSize().height * node->scale().y;
    node->setPosition({x, node->parent()->contentSize().height - top - height / 2});
}

// The counterpart for the lower edge: a button 128 high with a `bottom` of 105 gets y = 105 + 64 =
// 169.
void placeByBottom(Node* node, float x, float bottom) {
    if (!node) return;
    node->setPosition({x, bottom + node->contentSize().height * node->scale().y / 2});
}

}  // namespace

bool BonusDialog::init(Rewards rewards) {
    // An empty map is turned into a lone `Consumed` entry, so the map itself tells the form from
    // here on. It is set before the base class starts, so that it is ready whenever the content is
    // built.
    _rewards = rewards.empty() ? Rewards{{Type::Consumed, 0}} : std::move(rewards);
    return DialogBase::init(0);
}

void BonusDialog::makeContent() {
    NineSlice* panel = makeScale9Sprite(nullptr, "dialog/img_bg.png", kPanelInsets);
    // Everything below hangs on the panel and reads its size, so without it nothing else is built.
    if (!panel) return;
    panel->setContentSize(isConsumed() ? kClaimedPanel : kRewardsPanel);
    panel->setPosition(visibleSize().center() + Vec2{0, kPanelRise});
    _content = panel;
    makeItems();
    makeLabels();
    makeButtons();
    setKeepDuringTransition();
}

void BonusDialog::makeItems() {
    if (isConsumed()) return;
    const float middle = _content->contentSize().width / 2;
    placeByTop(makeSprite(_content, "dialog/img_debris.png"), middle, kDebrisTop);
    // The map is ordered by key, so coins come before hints: with both, coins stand on the left.
    for (const auto& [type, count] : _rewards) {
        const char* picture = type == Type::Hint ? kHintPicture : type == Type::Coin ? kCoinPicture : nullptr;
        if (!picture) continue;
        // A picture that fails to load is left out, so there may be fewer items than rewards.
        if (Sprite* item = makeSprite(_content, picture)) _items.push_back(item);
    }
    if (_items.size() == 1) placeByTop(_items[0], middle, kItemTop);
    if (_items.size() == 2) {
        // On a panel 628 wide the middle is 314, so the two pictures stand at x = 199 and x = 429.
        for (size_t i = 0; i < 2; ++i) {
            _items[i]->setScale(kPairScale);
            placeByTop(_items[i], middle + (i == 0 ? -kPairSpread : kPairSpread), kItemTop);
        }
    }
}

void BonusDialog::makeLabels() {
    const float middle = _content->contentSize().width / 2;
    const bool consumed = isConsumed();
    Label* title = consumed ? makeLabel(_content, L_STR("Bonus Claimed"), kClaimedTitleSize, kTitleColor)
                            : makeBoldLabel(_content, L_STR("BONUS"), kRewardsTitleSize, kTitleColor);
    title->setAlignment(TextAlign::Center);
    // Only a title wider than the limit is given a fixed width. This comes before placing, which
    // reads the title's final height.
    if (title->contentSize().width > kTitleWidth) title->setDimensions({kTitleWidth, 0});
    placeByTop(title, middle, consumed ? kClaimedTitleTop : kRewardsTitleTop);
    if (consumed) return;

    size_t index = 0;
    for (const auto& [type, count] : _rewards) {
        // This passes over the same types as `makeItems` does, so that amounts and pictures are
        // walked in the same order.
        if (type != Type::Coin && type != Type::Hint) continue;
        // Keeps the index below within the pictures that were made.
        if (index >= _items.size()) break;
        Label* amount = makeTTF(_content, formatText("+%d", count), kNumberFont, kAmountSize, kAmountColor);
        placeByBottom(amount, _items[index++]->position().x, kAmountBottom);
        _labels.push_back(amount);
    }
}

void BonusDialog::makeButtons() {
    const float middle = _content->contentSize().width / 2;
    FlatButton* button = makeGreenButton(kButtonSize);
    _content->addChild(button);
    button->setText(L_STR(isConsumed() ? "ZUMBRA_OK" : "Claim"));
    placeByBottom(button, middle, kButtonBottom);
    if (!isConsumed()) {
        button->setCallBack([this, button] {
            // The dialog stays up for a moment after the tap, and a second tap in that time must
            // not pay again.
            button->setCallBack({});
            claim();
        });
        return;
    }
    button->setCallBack([this] { dismiss(); });

    auto* close = make<FlatButton>(_content, "common/ic_close");
    close->setContentSize(kCloseSize);
    const Size panel = _content->contentSize();
    // The cross sits inside the top right corner. On the claimed panel, 628 by 477, its centre is
    // at (570.5, 419.5).
    close->setPosition({panel.width - kCloseInset - kCloseSize.width / 2,
                        panel.height - kCloseInset - kCloseSize.height / 2});
    close->setCallBack([this] { dismiss(); });
}

void BonusDialog::claim() {
    // A kind that was not offered counts as 0, so one call pays for coins, hints or both.
    const auto amountOf = [this](Type type) {
        const auto found = _rewards.find(type);
        return found == _rewards.end() ? 0 : found->second;
    };
    RewardAnimation::rewardCoinAndHint(amountOf(Type::Coin), amountOf(Type::Hint));

    for (Label* label : _labels) label->runAction(act::fadeOut(kFadeSeconds));
    for (Sprite* item : _items) {
        // Two pictures stand at 0.8, so the swell is relative: 0.8 grows to 0.96 and returns to
        // 0.8. A fixed target would make a pair jump to the size of a single picture.
        const float scale = item->scale().x;
        item->runAction(
            act::sequence(act::scaleTo(kSwellSeconds, scale * kSwell), act::scaleTo(kSwellSeconds, scale)));
    }
    // The swell takes 0.15 + 0.15 = 0.3 seconds and the fade 0.2, so both have run their length
    // when the dialog is dismissed. A longer animation needs a longer delay here.
    runAction(act::sequence(act::delay(kCloseDelay), act::call([this] { dismiss(); })));
}

// Only the reward pictures are removed. The panel and debris textures stay in the cache.
void BonusDialog::unloadResources() {
    TextureCache::shared().remove(kCoinPicture);
    TextureCache::shared().remove(kHintPicture);
}

void BonusDialog::onExit() {
    unloadResources();
    DialogBase::onExit();
}
