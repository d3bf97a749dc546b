/*
 * Builds one button per provider from a table of looks, sizes the panel to fit them and the text,
 * and hands a tap to AccountStore. The tap does not close the dialog. While on screen it listens
 * to AccountStore, and the account change that follows a successful sign-in is what dismisses it.
 * Each tap on a provider or on the close button is also reported to Stats.
 */
#include "Classes/online/SignInDialog.h"

#include <nlohmann/json.hpp>

#include "Classes/online/AccountStore.h"
#include "Classes/online/Stats.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;
using zumbra::kSocialPlatform;

namespace {

constexpr Color kGrey{102, 102, 102};
constexpr float kTextSize = 38;
constexpr float kTextWidth = 370;
constexpr float kTextTop = 317;
/// Besides the text and the two buttons.
constexpr float kPanelExtraHeight = 468;
constexpr float kGoogleBottom = 250;
constexpr float kFacebookBottom = 80;

constexpr Size kButtonSize{585, 143};
constexpr Rect kButtonCapInsets{60, 60, 3, 3};
constexpr float kLabelWidth = 450;
constexpr float kIconLeft = 30;
constexpr float kLabelLeft = 116;
constexpr float kLabelRaise = 40;
constexpr float kIconDrop = -15;
constexpr Vec2 kPressedShift{0, -6};

// What differs between the two provider buttons; everything else is set alike in makeButton().
struct ButtonLook {
    const char* icon;
    const char* text;
    // Without a value the button keeps its default text colour.
    std::optional<Color> textColor;
    Color background;
    Color pressedText;
    // Sent as the "way" parameter of the click event, so a change here changes the statistics.
    const char* way;
};

const ButtonLook kGoogleLook{"sign/icon_google",   "SIGN_IN_GOOGLE", kGrey,
                             Color{255, 255, 255}, {82, 82, 82},     "google"};
const ButtonLook kFacebookLook{"sign/icon_fb",     "SIGN_IN_FACEBOOK", std::nullopt,
                               Color{5, 144, 241}, {204, 204, 204},    "fb"};

Label* makeDescription() {
    Label* label = makeLabel(nullptr, L_STR("SIGN_IN_DESC"), kTextSize, kGrey);
    label->setAlignment(TextAlign::Center);
    label->setDimensions({kTextWidth, 0});
    return label;
}

// Only starts the sign-in; the result arrives later through onAccountChanged(). Any other provider
// does nothing.
void signIn(kSocialPlatform platform) {
    if (platform == kSocialPlatform::Google) AccountStore::shared().signInGoogle();
    if (platform == kSocialPlatform::Facebook) AccountStore::shared().signInFaceBook();
}

// Takes the distance from the panel's lower edge to the button's lower edge and turns it into a
// centre. For Google that is 250 + 143 / 2 = 321.5.
void placeAboveBottom(FlatButton* button, float bottom) {
    if (button) Align(button).centerBottom(bottom + button->contentSize().height / 2);
}

}  // namespace

FlatButton* SignInDialog::makeButton(kSocialPlatform platform) {
    const ButtonLook* look = platform == kSocialPlatform::Google     ? &kGoogleLook
                             : platform == kSocialPlatform::Facebook ? &kFacebookLook
                                                                     : nullptr;
    if (!look) return nullptr;

    auto* button = make<FlatButton>(nullptr, look->icon);
    if (!button) return nullptr;
    button->setText(L_STR(look->text));
    if (look->textColor) button->setTextColor(*look->textColor);
    button->setBackground("common/btn_common", kButtonCapInsets);
    button->setBackgroundImgColor(look->background, look->background);
    button->enableAutoScale(kLabelWidth);
    button->setContentSize(kButtonSize);
    button->setFontSize(kTextSize);
    button->enableBold();
    // Anchored at its left edge, so that the label offset below sets where the text begins,
    // whatever its length.
    if (Label* label = button->label()) label->setAnchor({0, 0.5f});
    const float iconWidth = button->icon() ? button->icon()->contentSize().width : 0;
    // Offsets count from the button's centre. An icon 60 wide gets (60 - 585) / 2 + 30 = -232.5,
    // which leaves its left edge 30 from the button's left edge.
    button->setIconOffset({(iconWidth - kButtonSize.width) / 2 + kIconLeft, kIconDrop});
    // 116 - 292.5 = -176.5 from the centre, so the text begins 116 from the left edge.
    button->setLabelOffset({kLabelLeft - kButtonSize.width / 2, kLabelRaise});
    button->setClickInnerOffset(kPressedShift);
    button->setClickTextColor(look->pressedText);
    // Captures copies and not the dialog, so the callback does not depend on the dialog or on the
    // look table.
    button->setCallBack([platform, way = std::string(look->way)] {
        // Built before the sign-in starts, so that the event needs none of the captured values
        // afterwards, even if the sign-in closes the dialog and its buttons with it.
        const Json params{{"way", way}};
        signIn(platform);
        Stats::onEvent("signIn_click", params);
    });
    return button;
}

// The buttons and the text are made without a parent, because their sizes go into the height that
// the layout is created with. Only then are they added and placed.
void SignInDialog::makeContent() {
    FlatButton* google = makeButton(kSocialPlatform::Google);
    FlatButton* facebook = makeButton(kSocialPlatform::Facebook);
    if (!google || !facebook) return;
    Label* description = makeDescription();
    // Both buttons have kButtonSize, so Google's height counts for the two: 2 * 143 + 468 = 754,
    // plus the text. A text 90 high gives 844.
    const float height =
        2 * google->contentSize().height + description->contentSize().height + kPanelExtraHeight;
    _content =
        makeNodeWithXml(nullptr, "layout/sign/sign_in_dialog.xml", {{"height", formatText("%f", height)}});
    if (!_content) return;

    _content->addChild(description);
    Align(description).centerX(0).topMargin(kTextTop);
    _content->addChild(google);
    placeAboveBottom(google, kGoogleBottom);
    _content->addChild(facebook);
    placeAboveBottom(facebook, kFacebookBottom);

    if (auto* close = findChildById<FlatButton>(_content, "btn_close")) {
        close->setCallBack([this] {
            Stats::onEvent("signIn_close");
            dismiss();
        });
    }
}

void SignInDialog::onEnter() {
    DialogBase::onEnter();
    // Paired with the removal in onExit(), so the store does not go on calling a dialog that has
    // left the screen.
    AccountStore::shared().addListener(this);
}

void SignInDialog::onExit() {
    AccountStore::shared().removeListener(this);
    DialogBase::onExit();
}

void SignInDialog::onAccountChanged() {
    // The store may report a change that leaves the player a guest; the dialog then stays open for
    // another try.
    if (!AccountStore::shared().isGuest()) dismiss();
}
