#pragma once

#include <functional>

#include "engine/input/Listeners.h"
#include "engine/render/ColorLayer.h"

namespace engine {
class NineSlice;
class Scene;
}  // namespace engine

namespace qelvar {

class FlatButton;

/// The base of every dialog: a dimmed layer over the whole screen with one panel on it. While it is up, no
/// touch or key reaches what lies below. It reports a result through one callback, and closes exactly once.
/// Make one with `qelvar::show`.
class DialogBase : public engine::ColorLayer {
public:
    enum class AnimationStyle {
        Pop = 0,
        FromAbove = 1,
        FromRight = 2,
        FromBelow = 3,
        FromLeft = 4,
        /// Fades in with a slight swell, and leaves at once.
        QuickFade = 5,
    };

    DialogBase();

    /// Builds the panel, which appears after `delay` seconds. False when `makeContent` leaves none.
    virtual bool init(float delay = 0);

    virtual void setCallback(const std::function<void(int)>& callback);
    void notifyCallback(int code);

    /// Plays the exit animation, which takes no input and ends by removing the dialog. It reports no result,
    /// and a second call does nothing.
    void dismiss();
    bool isDismissed() const { return _dismissed; }

    /// Has the dialog carried over to the incoming scene of the next scripted transition, and only that one.
    void setKeepDuringTransition();
    static void transit2NewSceneIfAny(engine::Scene* scene);

    void onExit() override;

    virtual bool onTouchBegan(engine::Touch&, engine::Event&) { return true; }
    virtual void onTouchMoved(engine::Touch&, engine::Event&) {}
    virtual void onTouchEnded(engine::Touch& touch, engine::Event& event);
    virtual void onTouchCancelled(engine::Touch&, engine::Event&) {}
    virtual void onKeyPressed(engine::Key key, engine::Event& event);
    virtual void onKeyReleased(engine::Key key, engine::Event& event);

protected:
    /// Sets `_content` to a node with no parent, and whichever of the options below the dialog wants.
    virtual void makeContent() {}

    virtual void showEnterAnimation(float delay);
    /// Always plays the dialog's own style, whichever is given.
    virtual void showEnterAnimation(AnimationStyle style, float delay);
    /// An override must remove the dialog in the end.
    virtual void showExitAnimation();
    virtual void showExitAnimation(AnimationStyle style);

    /// The standard panel, in the middle of the screen and with no parent yet. Null without its picture.
    engine::NineSlice* createBg(engine::Size size);
    /// Adds a button that dismisses the dialog to the top right corner of `_content`.
    FlatButton* createCloseBtn();

    engine::Node* _content = nullptr;
    // `init` clears these two before it calls `makeContent`.
    bool _dismissOnTouchOutside = false;
    bool _dismissOnBackKey = false;
    AnimationStyle _animationStyle;
    uint8_t _bgOpacity;

private:
    void popPanelIn(float delay);
    void slidePanelIn(float delay);
    void fadePanelIn(float delay);
    void showBackdrop(float delay, bool fades);

    std::function<void(int)> _callback;
    bool _dismissed = false;
    /// A release counts only after its press, which may have been meant for whatever opened the dialog.
    bool _keyPressSeen = false;
};

// For the dialogs that are constructed from now on.
void setDefaultDialogBgOpacity(uint8_t opacity);
void setDefaultDialogAnimation(DialogBase::AnimationStyle style);

}  // namespace qelvar
