#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/TextInput.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPicture.h"
#include "engine/widgets/Widget.h"

namespace engine {

class EditBox;

/// What may be typed. Only `Any` has several lines.
enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };

enum class InputFlag { None, Password };

/// Hears what the player does in an edit box; `EditBox::setText` is not reported.
class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    /// The return key in a box of one line, just before editing ends.
    virtual void editBoxReturn(EditBox* /*box*/) {}

protected:
    ~EditBoxDelegate() = default;
};

/// A field to type in. A tap starts editing; a touch elsewhere, the back key, and being hidden, disabled or
/// taken out of the scene end it. While it is edited, no listener hears the back and backspace keys.
class EditBox : public Widget, private TextInput {
public:
    /// The background, usually a `NineSlice`, is kept at the size of the box.
    explicit EditBox(Size size, Node* background = nullptr);
    ~EditBox() override;

    /// Not owned.
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }

    /// Always valid UTF-8.
    const std::string& text() const { return _text; }
    /// Keeps what could have been typed of it, and puts the caret at its end.
    void setText(std::string_view text);

    /// Shown while there is no text.
    const std::string& placeholder() const { return _placeholder; }
    void setPlaceholder(std::string_view placeholder);

    /// `SingleLine` unless set.
    void setInputMode(InputMode mode);
    void setInputFlag(InputFlag flag);

    /// In code points. At 0 or less, only the box's own limit of 10,000 holds.
    void setMaxLength(int length);

    /// Of both the text and the placeholder (see `Fonts`).
    void setFont(const std::string& font);
    void setFontSize(float size);
    void setTextColor(Color color);
    void setPlaceholderFontSize(float size);
    void setPlaceholderColor(Color color);
    void setAlignment(TextAlign alignment);

    bool isEditing() const { return _touchWatcher != nullptr; }

    /// Where the caret is, or would be, in the box's own space.
    Rect caretBox() const;

    void onExit() override;

protected:
    void onSizeChanged() override;
    void onTouchEnded(Touch& touch) override;
    void onClick() override;
    void draw(Renderer& renderer, const Transform& toWorld, bool moved) override;

private:
    static constexpr size_t kLongestText = 10'000;

    void insertText(std::string_view text) override;
    void pressEditKey(EditKey key) override;
    void onFocusLost() override;
    Rect textInputArea() const override { return worldBox(); }

    void beginEditing();
    void endEditing();
    void watchInput();
    void restartBlinking();

    bool isMultiLine() const { return _mode == InputMode::Any; }
    std::string typeablePart(std::string_view text, size_t room) const;
    void replace(size_t begin, size_t end, std::string_view replacement);
    void pressEnter();
    void moveCaret(size_t offset);

    // Between offsets in the text and in what is shown of it, which differ for a password.
    size_t toShown(size_t offset) const;
    size_t fromShown(size_t offset) const;

    void invalidateLayout();
    ParagraphStyle paragraphStyle() const;
    const TextLayout& textLayout() const;
    const TextLayout& placeholderLayout() const;
    Rect innerBox() const;
    Vec2 restingCorner(const TextLayout& layout) const;
    /// Where the text's top left corner lies, scrolled so that the caret is in view.
    Vec2 textCorner() const;

    std::string _text;
    std::string _placeholder;
    /// An offset in `_text`.
    size_t _caret = 0;
    size_t _maxLength = kLongestText;
    InputMode _mode = InputMode::SingleLine;
    InputFlag _flag = InputFlag::None;
    EditBoxDelegate* _delegate = nullptr;

    TextStyle _style{.size = 24};
    TextStyle _placeholderStyle{.size = 24, .color = {166, 166, 166}};
    TextAlign _alignment = TextAlign::Left;
    RefPtr<Node> _background;

    // Only while editing.
    RefPtr<TouchListener> _touchWatcher;
    RefPtr<KeyListener> _keyWatcher;
    bool _caretLit = false;

    Vec2 _releasePoint;
    TextPicture _picture;
    mutable std::optional<TextLayout> _textLayout;
    mutable std::optional<TextLayout> _placeholderLayout;
    /// How far the text is moved from its resting place.
    mutable Vec2 _scroll;
};

}  // namespace engine
