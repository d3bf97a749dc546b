/*
 * Turns touches and typed input into changes of a UTF-8 string and of a caret, a byte offset in
 * it. New text goes through typeablePart(), which holds it to the input mode and the length limit;
 * typing and deleting then meet in replace(), which drops the cached layout, moves the caret and
 * tells the delegate. Editing lasts as long as the touch watcher exists: beginEditing() sets up
 * the watchers, the blinking and the text focus, and onFocusLost() takes the watchers and the
 * blinking down again.
 */
#include "engine/widgets/EditBox.h"

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kBlinkKey = "blink";
constexpr float kBlinkSeconds = 0.5f;
/// Ahead of every node, so that nothing can swallow the touch or the key that ends editing.
constexpr int kWatcherPriority = -1;
constexpr float kFarAway = 1e9f;

bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0) || character == U'\u2028' ||
           character == U'\u2029';
}

bool allows(InputMode mode, char32_t character) {
    const auto isAmong = [character](std::u32string_view set) { return set.find(character) != set.npos; };
    switch (mode) {
        case InputMode::Any: return character == U'\n' || !isControl(character);
        case InputMode::SingleLine: return !isControl(character);
        case InputMode::EmailAddress:
        case InputMode::Url: return character != U' ' && !isControl(character);
        case InputMode::Numeric: return isAmong(U"0123456789");
        case InputMode::Decimal: return isAmong(U"0123456789.,-");
        case InputMode::PhoneNumber: return isAmong(U"0123456789+-()*# ");
    }
    return false;
}

}  // namespace

EditBox::EditBox(Size size, Node* background) : _background(background) {
    setTouchEnabled(true);
    setCascadesOpacity(true);
    addChild(background, -1);
    setContentSize(size);
}

EditBox::~EditBox() {
    _delegate = nullptr;
    if (Input::ifRunning()) endEditing();
}

// ---- Content

void EditBox::setText(std::string_view text) {
    // `text` may be a view of `_text` itself, as from setInputMode(); typeablePart() builds a
    // separate string before the assignment.
    _text = typeablePart(text, _maxLength);
    invalidateLayout();
    moveCaret(_text.size());
}

void EditBox::setInputMode(InputMode mode) {
    _mode = mode;
    setText(_text);
}

void EditBox::setMaxLength(int length) {
    _maxLength = length > 0 ? std::min<size_t>(length, kLongestText) : kLongestText;
    setText(_text);
}

// Refused characters use up no room: "12ab3" with room for 3 gives "123" in Numeric mode. A line
// break pasted into one line becomes a space first, which Numeric, Url and EmailAddress then drop.
std::string EditBox::typeablePart(std::string_view text, size_t room) const {
    std::string result;
    for (char32_t character : decodeUtf8(repairUtf8(text))) {
        // Pasted words stay apart.
        if (character == U'\t' || (character == U'\n' && !isMultiLine())) character = U' ';
        if (!allows(_mode, character)) continue;
        if (room-- == 0) break;
        result += encodeUtf8(character);
    }
    return result;
}

// ---- Focus

void EditBox::onTouchEnded(Touch& touch) {
    _releasePoint = toLocal(touch.location());
    Widget::onTouchEnded(touch);
}

void EditBox::onClick() {
    moveCaret(fromShown(textLayout().caretNear(_releasePoint - textCorner())));
    beginEditing();
    Widget::onClick();
}

void EditBox::onExit() {
    endEditing();
    Widget::onExit();
}

void EditBox::beginEditing() {
    if (isEditing() || !isRunning()) return;
    // Comes first, as isEditing() is true only once the touch watcher exists.
    watchInput();
    restartBlinking();
    Input::shared().setTextFocus(this);
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (isEditing()) Input::shared().setTextFocus(nullptr);
}

void EditBox::onFocusLost() {
    // Emptying the member first makes isEditing() false before the listener is removed; the
    // temporary keeps the listener alive during the call.
    Input::shared().removeListener(std::exchange(_touchWatcher, nullptr).get());
    Input::shared().removeListener(std::exchange(_keyWatcher, nullptr).get());
    unschedule(kBlinkKey);
    _caretLit = false;
}

void EditBox::watchInput() {
    _touchWatcher = makeRef<TouchListener>();
    _touchWatcher->onBegan = [this](Touch& touch, Event&) {
        if (!touch.isFromWheel() && !hitTest(touch.location())) endEditing();
        return false;
    };
    Input::shared().addFixedListener(_touchWatcher, kWatcherPriority);

    // Dialogs close on the release of either key, so editing lasts until then.
    _keyWatcher = makeRef<KeyListener>();
    _keyWatcher->onPressed = [](Key, Event& event) { event.stopPropagation(); };
    _keyWatcher->onReleased = [this](Key key, Event& event) {
        event.stopPropagation();
        if (key == Key::Back) endEditing();
    };
    Input::shared().addFixedListener(_keyWatcher, kWatcherPriority);
}

void EditBox::restartBlinking() {
    _caretLit = true;
    schedule(kBlinkKey, kBlinkSeconds, [this](float) {
        // The timer doubles as a check, so a box that is hidden or disabled stops being edited at
        // the next blink, up to half a second later.
        _caretLit = !_caretLit;
        // A node is not told when an ancestor is hidden.
        if (!isVisibleInTree() || !isEnabled()) endEditing();
    });
}

// ---- Typing

void EditBox::insertText(std::string_view text) {
    // The room cannot wrap below zero, because setText() and setMaxLength() keep `_text` within
    // the limit: 8 characters of 10 leave room for 2.
    replace(_caret, _caret, typeablePart(text, _maxLength - countCharacters(_text)));
}

void EditBox::pressEditKey(EditKey key) {
    const TextLayout& layout = textLayout();
    const size_t caret = toShown(_caret);
    const float lineY = layout.caretAt(caret).center().y;
    switch (key) {
        // The new offsets are worked out before replace() runs, which discards the layout that
        // `layout` refers to.
        case EditKey::Backspace: return replace(fromShown(layout.caretBefore(caret)), _caret, "");
        case EditKey::Delete: return replace(_caret, fromShown(layout.caretAfter(caret)), "");
        case EditKey::Left: return moveCaret(fromShown(layout.caretBefore(caret)));
        case EditKey::Right: return moveCaret(fromShown(layout.caretAfter(caret)));
        // With several lines, a search far to the side at the caret's height finds the end of the
        // line as wrapped, not of the paragraph.
        case EditKey::Home:
            return moveCaret(isMultiLine() ? fromShown(layout.caretNear({-kFarAway, lineY})) : 0);
        case EditKey::End:
            return moveCaret(isMultiLine() ? fromShown(layout.caretNear({kFarAway, lineY})) : _text.size());
        case EditKey::Enter: return pressEnter();
    }
}

void EditBox::pressEnter() {
    if (isMultiLine()) return insertText("\n");
    if (_delegate) _delegate->editBoxReturn(this);
    endEditing();
}

void EditBox::replace(size_t begin, size_t end, std::string_view replacement) {
    if (begin == end && replacement.empty()) return;
    _text.replace(begin, end - begin, replacement);
    invalidateLayout();
    // Offsets count bytes: inserting the two bytes of "é" at 2 leaves the caret at 4.
    moveCaret(begin + replacement.size());
    // A copy, because the delegate may set the text.
    if (_delegate) _delegate->editBoxTextChanged(this, std::string(_text));
}

void EditBox::moveCaret(size_t offset) {
    _caret = offset;
    if (isEditing()) restartBlinking();
}

}  // namespace engine
