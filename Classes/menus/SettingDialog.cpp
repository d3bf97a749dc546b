/*
 * Builds the settings screen as a stack of rows in a scroll view and wires each row to what its
 * tap does. getSettingItemList() fixes the order, makeSettingItem() builds a row for each kind,
 * setupSettingItem() attaches the callback, and doLayout() stacks the results from the top. The
 * switches keep no state of their own: they read and write Settings, and their picture follows.
 * While the dialog is on stage it listens to AccountStore.
 */
#include "Classes/menus/SettingDialog.h"

#include <nlohmann/json.hpp>

#include "Classes/menus/AboutDialog.h"
#include "Classes/menus/LanguageDialog.h"
#include "Classes/model/player/Settings.h"
#include "Classes/online/AccountStore.h"
#include "Classes/online/FeedbackHelper.h"
#include "Classes/online/SignInDialog.h"
#include "Classes/online/SignOutDialog.h"
#include "Classes/online/Stats.h"
#include "Classes/ui/Sounds.h"
#include "Classes/ui/TopBar.h"
#include "bridge/Device.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/AppHooks.h"
#include "framework/dialogs/EasterEggTrigger.h"
#include "framework/feedback/FeedbackDialog.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/nodes/SafeArea.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr char kVersionName[] = "version";
constexpr char kSwitchName[] = "ic_switch";
constexpr char kSwitchOn[] = "setting/switch_on.png";
constexpr char kSwitchOff[] = "setting/switch_off.png";
constexpr char kArrow[] = "setting/ic_arrow.png";
constexpr char kSignOutMark[] = "setting/ic_sign_out.png";

constexpr char kEasterEggKey[] = "easter_egg";
/// After the slide-in, so that the counter's box is where the line has come to rest.
constexpr float kEasterEggDelay = 0.4f;
constexpr int kEasterEggTaps = 10;

constexpr float kRowHeight = 130;
constexpr float kGapHeight = 35;
constexpr float kDividerHeight = 2;
constexpr float kDividerMargin = 0.03f;
constexpr Color kGapColor{248, 248, 248, 255};
constexpr Color kDividerColor{196, 196, 196, 255};
constexpr Color kVersionColor{189, 196, 202, 255};
constexpr Color kTitleColor{51, 51, 51, 255};
constexpr Color kDescriptionColor{102, 102, 102, 255};

constexpr float kIconLeft = 48;
/// The round icons are narrower than the others, so they move right to line up their middles.
constexpr float kNarrowIconShift = 9;
constexpr float kAccountIconShift = 8;
constexpr float kTitleLeft = 154;
constexpr float kTitleWidth = 500;
constexpr float kTitleSize = 40;
constexpr float kDescriptionSize = 32;
/// A row with a description holds two lines, this far above and below its middle.
constexpr float kLineOffset = 22;
constexpr float kSwitchRightMargin = 50;
constexpr float kArrowRightMargin = 54;
constexpr float kSignOutMarkRightMargin = 37;

bool isSwitch(SettingDialog::SettingItemType kind) {
    return kind == SettingDialog::SOUND || kind == SettingDialog::MUSIC || kind == SettingDialog::VIBRATE;
}

float iconShiftOf(SettingDialog::SettingItemType kind) {
    switch (kind) {
        case SettingDialog::ABOUT:
        case SettingDialog::DELETE_ACCOUNT: return kNarrowIconShift;
        case SettingDialog::SIGN_IN:
        case SettingDialog::SIGN_OUT: return kAccountIconShift;
        default: return 0;
    }
}

const char* descriptionKeyOf(SettingDialog::SettingItemType kind) {
    switch (kind) {
        case SettingDialog::SIGN_IN: return "SETTING_SIGN_IN_DESC";
        case SettingDialog::SIGN_OUT: return "SETTING_SIGN_OUT_DESC";
        default: return nullptr;
    }
}

/// Left-aligned at the text's column, on a line through `y`, and no wider than the column.
void placeText(Label* label, float y) {
    label->setAnchor({0, 0.5f});
    label->setPosition({kTitleLeft, y});
    // A text of 625 is scaled by 500 / 625 = 0.8 and so fills the column exactly. The anchor at
    // the left edge keeps its start in place while it shrinks.
    if (label->contentSize().width > kTitleWidth) label->setScale(kTitleWidth / label->contentSize().width);
}

// Meant for kinds that pass isSwitch(): any other kind would fall through to the vibration key.
// eventWordOf() has the same rule, so a new switch needs a case in both.
const char* settingKeyOf(SettingDialog::SettingItemType kind) {
    switch (kind) {
        case SettingDialog::SOUND: return Settings::kSoundOn;
        case SettingDialog::MUSIC: return Settings::kMusicOn;
        default: return Settings::kVibrateOn;
    }
}

const char* eventWordOf(SettingDialog::SettingItemType kind) {
    switch (kind) {
        case SettingDialog::SOUND: return "sound";
        case SettingDialog::MUSIC: return "music";
        default: return "vibrate";
    }
}

// The band itself spans the whole visible width, so that it stacks like any other row; `width` and
// `x` apply to the coloured part alone.
Widget* makeBand(float height, Color color, float width, float x) {
    auto* band = makeAuto<Widget>();
    band->setContentSize({visibleSize().width, height});
    band->add<ColorLayer>(color, Size{width, height})->setPosition({x, 0});
    return band;
}

// The node must have its parent already, since the row's size is read from there. The margin is
// measured to the node's right edge and the position is its middle: in a row of 1080, a node 100
// wide with a margin of 50 goes to 1080 - 50 - 50 = 980.
void placeAtRight(Node* node, float margin) {
    const Size row = node->parent()->contentSize();
    const Vec2 size = scaledSize(*node);
    node->setPosition({row.width - margin - size.x / 2, row.height / 2});
}

}  // namespace

bool SettingDialog::init(bool inGame) {
    // Set before the base class starts, so that whatever runs from there sees the right value.
    _inGame = inGame;
    return DialogBase::init();
}

// ---- Building

void SettingDialog::makeContent() {
    _dismissOnBackKey = true;
    _animationStyle = AnimationStyle::FromRight;

    const Rect safe = getSafeAreaRect();
    // With a safe area from 60 to 1980 and a banner of 100 on top, top is 1880 and bottom 60; the
    // content gets 1820 less the top bar.
    const float top = safe.maxY() - (isBannerOnTop() ? getBannerAdHeight() : 0);
    const float bottom = safe.y + (isBannerOnTop() ? 0 : getBannerAdHeight());
    _content = makeNodeWithXml(nullptr, "layout/dialog/setting_dialog.xml",
                               {{"topBarHeight", formatText("%f", TopBar::DEFAULT_HEIGHT)},
                                {"contentHeight", formatText("%f", top - TopBar::DEFAULT_HEIGHT - bottom)}});
    if (!_content) return;

    _list = findChildById<ScrollView>(_content, "view");
    // doLayout() uses the list unchecked, so a layout without it is treated like one that could
    // not be made.
    if (!_list) {
        _content = nullptr;
        return;
    }
    _list->setBounceEnabled(true);
    if (auto* back = findChildById<FlatButton>(_content, "btn_back"))
        back->setCallBack([this] { dismiss(); });

    doLayout();
    Stats::onEvent("Setting_dialog_show");
}

void SettingDialog::doLayout() {
    // Emptied first, so that another run would replace the rows instead of adding a second set.
    _list->removeAllChildren();
    std::vector<Widget*> rows;
    float height = 0;
    for (const SettingItemType kind : getSettingItemList()) {
        Widget* row = makeSettingItem(kind);
        _list->addChild(row);
        rows.push_back(row);
        height += row->contentSize().height;
    }
    // The container needs its full height before the rows are placed, hence the two passes. For
    // the present list that is seven rows of 130, four dividers of 2 and one gap of 35: 910 + 8 +
    // 35 = 953.
    _list->setInnerContainerSize({visibleSize().width, height});

    float above = 0;
    for (Widget* row : rows) {
        Align(row).centerX(0).topMargin(above);
        // Each row starts where the one before it ended: music at 0, its divider at 130, sound at
        // 132, the next divider at 262.
        above += row->contentSize().height;
    }
}

// Gaps, dividers and the version line are plain widgets and return early. Only the FlatButton rows
// get as far as setupSettingItem(), which relies on that type.
Widget* SettingDialog::makeSettingItem(SettingItemType kind) {
    const float width = visibleSize().width;
    if (kind == GAP) return makeBand(kGapHeight, kGapColor, width, 0);
    if (kind == DIVIDER)
        return makeBand(kDividerHeight, kDividerColor, width * (1 - 2 * kDividerMargin),
                        width * kDividerMargin);

    if (kind == VERSION) {
        auto* row = makeAuto<Widget>();
        row->setContentSize({width, kRowHeight});
        Label* version = makeLabel(row, L_STR("VERSION") + " " + zumbra::getVersion(), 28, kVersionColor);
        // onEnter() looks the line up by this name to put the hidden tap counter on it.
        version->setName(kVersionName);
        version->setPosition(row->contentSize().center());
        return row;
    }

    auto* row = create<FlatButton>();
    row->setContentSize({width, kRowHeight});
    row->add<ColorLayer>(kWhite, Size{width, kRowHeight});

    if (Sprite* icon = makeSprite(row, getSettingItemIcon(kind)))
        icon->setPosition({kIconLeft + iconShiftOf(kind) + scaledSize(*icon).x / 2, kRowHeight / 2});

    const char* descriptionKey = descriptionKeyOf(kind);
    // Alone, the title sits at the row's middle, 65. With a description it moves up to 87 and the
    // description goes to 43.
    const float titleRise = descriptionKey ? kLineOffset : 0;
    placeText(makeBoldLabel(row, getSettingItemText(kind), kTitleSize, kTitleColor),
              kRowHeight / 2 + titleRise);
    if (descriptionKey)
        placeText(makeLabel(row, L_STR(descriptionKey), kDescriptionSize, kDescriptionColor),
                  kRowHeight / 2 - kLineOffset);

    if (isSwitch(kind)) {
        // The "on" picture is only a start: setupSettingItem() below sets the one that fits the
        // stored value. It finds the sprite by its name, so the sprite must be added and named
        // first.
        if (Sprite* toggle = makeSprite(row, kSwitchOn)) {
            toggle->setName(kSwitchName);
            placeAtRight(toggle, kSwitchRightMargin);
        }
    } else if (kind == ABOUT) {
        if (Sprite* arrow = makeSprite(row, kArrow)) placeAtRight(arrow, kArrowRightMargin);
    } else if (kind == SIGN_OUT) {
        if (Sprite* mark = makeSprite(row, kSignOutMark)) placeAtRight(mark, kSignOutMarkRightMargin);
    }
    setupSettingItem(row, kind);
    return row;
}

void SettingDialog::setupSettingItem(Widget* row, SettingItemType kind) {
    // An unchecked cast: a kind whose row is not a FlatButton must not be passed in here.
    auto* button = static_cast<FlatButton*>(row);
    if (isSwitch(kind)) {
        button->setCallBack([this, row, kind] { toggleSwitch(row, kind); });
        // The fallback of true makes a setting that was never stored show as on. toggleSwitch()
        // must use the same fallback, or the first tap would not turn the shown state around.
        updateSwitchIcon(row, Settings::getBool(settingKeyOf(kind), true));
        return;
    }
    switch (kind) {
        case LANGUAGE:
            button->setCallBack([this] {
                auto* dialog = show<LanguageDialog>();
                if (!dialog) return;
                // Held weakly, because this dialog may be gone by the time the language dialog
                // reports. On `Kept` the settings stay open; on `Changed` they close before the
                // scene is rebuilt.
                dialog->setCallback([weak = WeakPtr<SettingDialog>(this)](int result) {
                    SettingDialog* self = weak.get();
                    if (result == LanguageDialog::Changed && self) self->dismiss();
                });
            });
            break;
        case CONTACT:
            button->setCallBack([] {
                Stats::onEvent("Setting_contact_click");
                show<FeedbackDialog>(FeedbackHelper::shared());
            });
            break;
        case ABOUT: button->setCallBack([] { show<AboutDialog>(); }); break;
        // Asked at the tap, so that a row which a list shows to the other kind of account does nothing.
        case SIGN_IN:
            button->setCallBack([] {
                if (!AccountStore::shared().isGuest()) return;
                Stats::onEvent("setting_signIn_click");
                show<SignInDialog>();
            });
            break;
        case SIGN_OUT:
            button->setCallBack([] {
                if (AccountStore::shared().isGuest()) return;
                Stats::onEvent("setting_signOut_click");
                show<SignOutDialog>();
            });
            break;
        default: break;
    }
}

void SettingDialog::toggleSwitch(Widget* row, SettingItemType kind) {
    // The new state is the reverse of the stored value, not of the picture, so a row whose switch
    // image failed to load still works.
    const bool on = !Settings::getBool(settingKeyOf(kind), true);
    // Turning the music off, for example, reports "Setting_music_off".
    Stats::onEvent(formatText("Setting_%s_%s", eventWordOf(kind), on ? "on" : "off"));
    Settings::set(settingKeyOf(kind), on);
    if (kind == MUSIC && _inGame) {
        if (on)
            Sounds::playBackgroundMusic();
        else
            Sounds::stopBackgroundMusic();
    }
    // After the setting is stored, so that the sample is heard.
    if (kind == SOUND && on) Sounds::playEffect(Sounds::EffectType::CLICK);
    if (kind == VIBRATE && on) Sounds::vibrate();
    updateSwitchIcon(row, on);
}

void SettingDialog::updateSwitchIcon(Widget* row, bool on) {
    // A row without the switch sprite is left as it is.
    if (auto* toggle = dynamic_cast<Sprite*>(row->childByName(kSwitchName)))
        toggle->setImage(on ? kSwitchOn : kSwitchOff);
}

std::string SettingDialog::getSettingItemIcon(SettingItemType kind) {
    switch (kind) {
        case SOUND: return "setting/ic_sound.png";
        case MUSIC: return "setting/ic_music.png";
        case VIBRATE: return "setting/ic_vibrate.png";
        case LANGUAGE: return "setting/ic_language.png";
        case CONTACT: return "setting/ic_contact.png";
        case ABOUT: return "setting/ic_about.png";
        case SIGN_IN:
        case SIGN_OUT: return "setting/ic_sign.png";
        case DELETE_ACCOUNT: return "setting/ic_delete.png";
        default: return {};
    }
}

std::string SettingDialog::getSettingItemText(SettingItemType kind) {
    switch (kind) {
        case SOUND: return L_STR("Sound");
        case MUSIC: return L_STR("Music");
        case VIBRATE: return L_STR("Vibration");
        case LANGUAGE: return L_STR("Language");
        case CONTACT: return L_STR("Contact Us");
        case ABOUT: return L_STR("About");
        case SIGN_IN: return L_STR("SETTING_SIGN_IN");
        case SIGN_OUT: return L_STR("SETTING_SIGN_OUT");
        case DELETE_ACCOUNT: return L_STR("ZUMBRA_DELETE_ACCOUNT");
        default: return {};
    }
}

// Top to bottom, as doLayout() stacks them. Separators are entries too, so a row that is added or
// moved needs its own DIVIDER or GAP beside it.
std::vector<SettingDialog::SettingItemType> SettingDialog::getSettingItemList() {
    return {MUSIC,    DIVIDER, SOUND,   DIVIDER, VIBRATE, DIVIDER,
            LANGUAGE, GAP,     CONTACT, DIVIDER, ABOUT,   VERSION};
}

// ---- What happens to the dialog

void SettingDialog::onEnter() {
    DialogBase::onEnter();
    AccountStore::shared().addListener(this);
    // The version line is looked up only when the delay has passed; if there is none, no counter
    // starts.
    scheduleOnce(kEasterEggKey, kEasterEggDelay, [this] {
        if (auto* version = findChildById(_content, kVersionName))
            EasterEggTrigger::startTrigger(version, kEasterEggTaps);
    });
}

void SettingDialog::onExit() {
    // Pairs with addListener() in onEnter(). The store is given a bare pointer, so the dialog must
    // be taken off its list whenever it leaves the stage.
    AccountStore::shared().removeListener(this);
    DialogBase::onExit();
}

void SettingDialog::onAccountChanged() {
    dismiss();
}
