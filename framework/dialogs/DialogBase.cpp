/*
 * Takes a dialog from construction to removal. The constructor copies the current defaults and
 * hooks up input, `init` has the subclass build the panel and starts the entrance, and `dismiss`
 * starts the exit. A shared list holds the dialogs that are to move to the next scene, and a
 * dialog that leaves its scene takes itself off it.
 */
#include "framework/dialogs/DialogBase.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "framework/dialogs/ShallowTouches.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/NodeEvents.h"
#include "framework/nodes/Nodes.h"
#include "framework/widgets/FlatButton.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr Rect kPanelCapInsets{30, 30, 10, 10};
constexpr float kCloseButtonInset = 48;

// Read once by each dialog as it is constructed. An opacity of 102 out of 255 dims the screen by
// 40 per cent.
struct Defaults {
    uint8_t bgOpacity = 102;
    DialogBase::AnimationStyle animationStyle = DialogBase::AnimationStyle::Pop;
};

// The pointers are weak, so waiting for a transition does not keep a dialog alive.
std::vector<WeakPtr<DialogBase>>& keptDialogs() {
    return singleton<std::vector<WeakPtr<DialogBase>>>();
}

}  // namespace

void setDefaultDialogBgOpacity(uint8_t opacity) {
    singleton<Defaults>().bgOpacity = opacity;
}

void setDefaultDialogAnimation(DialogBase::AnimationStyle style) {
    singleton<Defaults>().animationStyle = style;
}

DialogBase::DialogBase()
    : _animationStyle(singleton<Defaults>().animationStyle), _bgOpacity(singleton<Defaults>().bgOpacity) {
    // Together with onTouchBegan, which returns true, this claims each touch for the dialog.
    registerTouchEvents(this)->swallows = true;
    registerKeyboardEvents(this);
}

bool DialogBase::init(float delay) {
    _dismissOnTouchOutside = _dismissOnBackKey = false;
    setFill(kBlack.withAlpha(_bgOpacity));
    makeContent();
    // The animations use `_content` without a test, so a dialog without a panel must stop here.
    if (!_content) return false;
    addChild(_content);
    showEnterAnimation(delay);
    return true;
}

// ---- The result and the end

void DialogBase::setCallback(const std::function<void(int)>& callback) {
    _callback = callback;
}

void DialogBase::notifyCallback(int code) {
    // On a copy, because it may replace itself.
    if (const auto callback = _callback) callback(code);
}

void DialogBase::dismiss() {
    // The flag is set before anything else, so a repeated call, such as a second tap on the close
    // button, cannot start another exit.
    if (std::exchange(_dismissed, true)) return;
    addChild(create<ShallowTouches>(), kOverlayZOrder);
    showExitAnimation();
}

// ---- From scene to scene

void DialogBase::setKeepDuringTransition() {
    auto& kept = keptDialogs();
    // Searches by address, so asking twice still lists the dialog once.
    if (std::ranges::find(kept, this, &WeakPtr<DialogBase>::get) == kept.end()) kept.emplace_back(this);
}

void DialogBase::transit2NewSceneIfAny(Scene* scene) {
    // The list is emptied before the loop. Moving a dialog can run its onExit, which erases from
    // that list and would disturb a loop over it. It also means that each request serves one
    // transition.
    for (const auto& dialog : std::exchange(keptDialogs(), {})) {
        if (dialog.get()) resetParent(dialog.get(), scene);
    }
}

void DialogBase::onExit() {
    ColorLayer::onExit();
    _keyPressSeen = false;
    std::erase_if(keptDialogs(), [this](const auto& dialog) { return dialog.get() == this; });
}

// ---- Input

void DialogBase::onTouchEnded(Touch& touch, Event&) {
    if (!isVisible() || !_dismissOnTouchOutside) return;
    // The panel is a child of this layer, so its box and the converted touch are in the same
    // coordinates.
    if (!_content->boundingBox().contains(toLocal(touch.location()))) dismiss();
}

void DialogBase::onKeyPressed(Key, Event& event) {
    _keyPressSeen = true;
    event.stopPropagation();
}

void DialogBase::onKeyReleased(Key key, Event& event) {
    // A release without a press seen here is neither acted on nor stopped. Otherwise the back key
    // that opened a dialog could close it again as it comes up.
    if (!std::exchange(_keyPressSeen, false)) return;
    event.stopPropagation();
    if (isBackKey(key) && isVisible() && _dismissOnBackKey) dismiss();
}

// ---- Standard parts

NineSlice* DialogBase::createBg(Size size) {
    NineSlice* panel = makeScale9Sprite(nullptr, "dialog/bg.png", kPanelCapInsets);
    if (!panel) return nullptr;
    panel->setContentSize(size);
    panel->setPosition(visibleSize().center());
    return panel;
}

FlatButton* DialogBase::createCloseBtn() {
    auto* button = make<FlatButton>(_content, "ic_close_white.png");
    button->setIconColor(kBlack);
    // In a parent of 600 by 400 the button sits at (552, 352), which is 48 in from the right and
    // top edges.
    button->setPosition(Align(button).getParentSize().toVec2() - kCloseButtonInset);
    button->setCallBack([this] { dismiss(); });
    return button;
}

}  // namespace qelvar
