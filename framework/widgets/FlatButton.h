#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/widgets/Widget.h"
#include "framework/widgets/ButtonBackground.h"
#include "framework/widgets/ButtonIcon.h"
#include "framework/widgets/ButtonLabel.h"

namespace qelvar {

/// The app's button: an icon, a label and a background, each optional, with a normal, a pressed and a
/// disabled look. It arranges its parts when it is next drawn or measured, and is as large as they are unless
/// it is given a size.
///
/// An image name that does not end in "png" is the stem of a "_nor.png", a "_click.png" and, for a
/// background, a "_disable.png". A picture that cannot be loaded leaves its part absent.
class FlatButton : public engine::Widget {
public:
    enum class kTextAlign {
        /// The icon above the label.
        Vertical = 0,
        /// The icon before the label, in the direction of reading.
        Horizontal = 1,
    };

    /// Between the button's edges and its background.
    struct Padding {
        float top = 0;
        float right = 0;
        float bottom = 0;
        float left = 0;
    };

    static constexpr engine::Rect DEFAULT_BG_INSET{20, 40, 8, 8};

    bool init(const std::string& iconName = {});

    // ---- Clicks

    /// A click plays the click sound and calls this, which may remove the button or replace the callback.
    /// Clicks in the next half second are ignored. With an empty function, a click does nothing at all.
    virtual void setCallBack(const std::function<void()>& callback);

    /// A selected button keeps its pressed look.
    bool isSelected() const { return _selected; }
    virtual void setSelected(bool selected);

    // ---- Icon. The alpha of a colour is the icon's opacity.

    /// Null when there is none.
    engine::Sprite* icon() const { return _icon.sprite(); }

    /// With a `clickName`, both names are used as they are.
    void setIcon(const std::string& name, const std::string& clickName = {});
    void setClickIcon(const std::string& name) { _icon.setPressedImage(name); }
    void setIconColor(engine::Color color) { _icon.setColor(color); }
    void setClickIconColor(engine::Color color) { _icon.setPressedColor(color); }
    /// Unlike `setIconColor`, it is not remembered for the normal look.
    void tintIcon(engine::Color color) { _icon.tint(color); }
    void setIconScale(float scale);
    void setIconOffset(engine::Vec2 offset);

    // ---- Label. Whatever needs it makes an empty white one first. A size of 0 keeps the present size, which
    // is 24 for a new label.

    /// Null when there is none.
    engine::Label* label() const { return _label.label(); }

    /// An empty text keeps the one that is shown.
    void setText(const std::string& text, float size = 0);
    /// Unlike `setText`, it is not remembered for the normal look.
    void ensureLabel(const std::string& text, float size = 0);
    void setClickText(const std::string& text) { _label.setPressedText(text); }

    /// Replaces the label, so call it before setting colours and effects.
    void setFont(const std::string& fontName, float size = 0);
    void setFontSize(float size) { ensureLabel({}, size); }
    void enableBold();
    void enableLight();

    /// Sets the pressed colour too.
    void setTextColor(engine::Color color);
    void setClickTextColor(engine::Color color) { _label.setPressedColor(color); }
    /// Sets the pressed colour too. A size of 0 or less gives no outline.
    void enableOutline(engine::Color color, int size);
    void setClickTextOutlineColor(engine::Color color) { _label.setPressedOutlineColor(color); }
    void enableShadow(engine::Color color, engine::Vec2 offset);

    void enableUnderline();
    void setUnderlineOffset(float offset);
    /// Until the next layout or change of look, which give it the label's colour.
    void drawUnderLine(engine::Color color);

    /// Shrinks the label until the content fits this width or, for 0, the button's.
    void enableAutoScale(float width);
    void setLabelOffset(engine::Vec2 offset);

    // ---- Background

    void setBackground(const std::string& name, const engine::Rect& capInsets = {});
    /// The name is used as it is.
    void setClickBackground(const std::string& name, const engine::Rect& capInsets = {});
    void setBackgroundImgColor(engine::Color normal, engine::Color pressed);
    /// Removes the pictures.
    void removeBackground();
    /// Solid colours in place of the pictures.
    void setBackgroundColor(engine::Color normal, engine::Color pressed);

    /// While pressed, this colour covers the opaque pixels of the background and the icon.
    void enableBtnClickMask(engine::Color color);

    // ---- Layout

    void setTextAlign(kTextAlign align);
    /// The gap between icon and label.
    void setTextMargin(float margin);
    void setPadding(const Padding& padding);
    /// How far icon and label move while pressed.
    void setClickInnerOffset(engine::Vec2 offset) { _clickInnerOffset = offset; }

    engine::Size contentSize() const override;
    /// Any size but zero fixes the button's size for good.
    void setContentSize(engine::Size size) override;

    /// The size of icon and label together.
    virtual engine::Size getInstinctSize() const;

    void forceLayout();

    // ---- Animations. A negative count repeats for ever.

    /// A double heartbeat and then the pause, in seconds. It replaces a beat that is running.
    void runBeatAnim(float pause, int times);
    /// Sweeps a picture of light across the background or, without one, the icon.
    void runFlashAnim(const std::string& image, float pause, int times);
    /// A double bounce every few seconds, for ever.
    void enableAnimate();

protected:
    // For subclasses with parts of their own, which call these first. Selection counts as pressed.
    virtual void onPressStateChangedToNormal();
    virtual void onPressStateChangedToPressed();

    /// Whether a press dims the whole button, for want of any other pressed look.
    virtual bool fadeOnClick() const;

    /// Gives a label, or an icon unless the button is dimmed instead, the normal or the pressed look.
    void showLookOn(ButtonIcon& icon, ButtonLabel& label, bool pressed);

    /// Runs when a layout is due. An override calls it first, and may then move the parts.
    virtual void doLayout();
    virtual void layoutVertically();
    virtual void layoutHorizontally();
    /// Shapes the click mask like the present background and icon.
    virtual void ensureClickMask();

    void requestLayout() { _layoutDirty = true; }
    ButtonLabel& mainLabel() { return _label; }
    kTextAlign textAlign() const { return _textAlign; }
    /// The box around icon and label, before their offsets.
    engine::Rect contentBlock() const;

    // Place the parts that exist one after the other, on the button's middle line.
    void stackDown(std::initializer_list<ButtonPart*> parts, float top, float gap);
    void lineUp(std::initializer_list<ButtonPart*> parts, float left, float gap, bool mirrored);

    void prepareToDraw() override;

private:
    /// Ignores clicks for the next half second.
    void muteExtraClicks();

    void showNormalLook() final;
    void showPressedLook() final;
    void showDisabledLook() final;
    void applyLook(bool pressed);
    void redrawUnderline();
    ButtonLabel& labelToChange();

    void layoutIfDirty();
    void fitLabelAndSize(float widthBesideLabel);
    engine::Rect innerArea() const;

    ButtonBackground _background{*this};
    ButtonIcon _icon{*this};
    ButtonLabel _label{*this};
    engine::RefPtr<engine::DrawNode> _underline;
    engine::RefPtr<engine::ClippingNode> _clickMask;

    kTextAlign _textAlign = kTextAlign::Vertical;
    Padding _padding;
    engine::Vec2 _clickInnerOffset{};
    engine::Vec2 _scaleBeforeBeat{1, 1};
    std::optional<float> _autoScaleWidth;
    float _textMargin = 0;
    float _underlineOffset = 0;

    bool _selected = false;
    bool _looksPressed = false;
    bool _fixedSize = false;
    bool _layoutDirty = false;
    bool _layingOut = false;
};

}  // namespace qelvar
