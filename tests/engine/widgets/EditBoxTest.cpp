#include "engine/input/Input.h"
#include "engine/widgets/EditBox.h"
#include "tests/engine/text/Ink.h"
#include "tests/support/Pictures.h"

using namespace engine;
using namespace tests;
using testing::ElementsAre;

namespace {

/// The box covers x from 100 to 300 and y from 170 to 230.
class EditBoxTest : public EngineTest, private EditBoxDelegate {
protected:
    EditBoxTest() {
        box->setPosition({200, 200});
        box->setDelegate(this);
    }
    ~EditBoxTest() override { scene->removeAllChildren(); }

    void focus() { tap({295, 200}); }
    void type(std::string_view text) { Input::shared().textFocus()->insertText(text); }
    void press(EditKey key) { Input::shared().textFocus()->pressEditKey(key); }

    bool showsCaretInside() const {
        const Rect caret = box->caretBox();
        return Rect::from({0, 0}, box->contentSize()).intersection(caret).height > caret.height - 0.01f &&
               caret.x >= 0 && caret.maxX() <= 200;
    }

    EditBox* box = scene->add<EditBox>(Size{200, 60});
    std::vector<std::string> heard;

private:
    void editBoxEditingDidBegin(EditBox*) override { heard.push_back("begin"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { heard.push_back(text); }
    void editBoxReturn(EditBox*) override { heard.push_back("return"); }
};

}  // namespace

TEST_F(EditBoxTest, ATapPlacesTheCaretAndTheDelegateHearsWhatThePlayerDoes) {
    box->setText("WW");
    tap({104 + 24, 200});
    EXPECT_EQ(host.textInputArea, (Rect{100, 170, 200, 60}));
    type("i");
    focus();
    type("!");
    press(EditKey::Delete);
    press(EditKey::Enter);
    EXPECT_THAT(heard, ElementsAre("begin", "WiW", "WiW!", "return"));
    EXPECT_FALSE(host.textInputArea);
}

TEST_F(EditBoxTest, KeysMoveAndDeleteByGrapheme) {
    focus();
    type("ae\u0301ที่👍🏽z");
    press(EditKey::Left);
    press(EditKey::Backspace);
    EXPECT_EQ(box->text(), "ae\u0301ที่z");
    press(EditKey::Home);
    press(EditKey::Left);
    press(EditKey::Backspace);
    press(EditKey::Right);
    press(EditKey::Delete);
    press(EditKey::Right);
    type("-");
    press(EditKey::End);
    press(EditKey::Right);
    type(".");
    EXPECT_EQ(box->text(), "aที่-z.");
}

TEST_F(EditBoxTest, TheModeAndTheMaximumLengthLimitWhatIsTyped) {
    const std::pair<InputMode, const char*> kCases[] = {
        {InputMode::Any, "+1 é\n2.5\uFFFD"},       {InputMode::SingleLine, "+1 é 2.5\uFFFD"},
        {InputMode::EmailAddress, "+1é2.5\uFFFD"}, {InputMode::Numeric, "125"},
        {InputMode::PhoneNumber, "+1  25"},        {InputMode::Decimal, "12.5"},
    };
    focus();
    for (const auto& [mode, expected] : kCases) {
        box->setText("");
        box->setInputMode(mode);
        type("+1 é\r\n2.5\xFF");
        EXPECT_EQ(box->text(), expected);
    }

    box->setInputMode(InputMode::SingleLine);
    box->setText("日本");
    box->setMaxLength(4);
    heard.clear();
    press(EditKey::Home);
    type("äöü");
    type("x");
    EXPECT_THAT(heard, ElementsAre("äö日本"));
}

TEST_F(EditBoxTest, APasswordShowsOnlyItsLength) {
    box->setInputFlag(InputFlag::Password);
    box->setText("WWW");
    const Bytes first = screenshot()->pixels();
    box->setText("i日é");
    EXPECT_TRUE(screenshot()->pixels() == first);

    focus();
    press(EditKey::Left);
    press(EditKey::Backspace);
    EXPECT_EQ(box->text(), "ié");
}

TEST_F(EditBoxTest, ThePlaceholderGivesWayToTextAndTheCaretBlinks) {
    box->setPlaceholder("Your address");
    box->setPlaceholderColor(kGreen);
    box->setTextColor(kRed);
    EXPECT_EQ(findInk(*screenshot(), kRed).count, 0);
    focus();
    EXPECT_GT(findInk(*screenshot(), kGreen).count, 0);
    EXPECT_EQ(findInk(*screenshot(), kRed).box.width, 2);
    wait(0.6f);
    EXPECT_EQ(findInk(*screenshot(), kRed).count, 0);
    type(" ");
    EXPECT_EQ(findInk(*screenshot(), kRed).box.width, 2);
    EXPECT_EQ(findInk(*screenshot(), kGreen).count, 0);
}

TEST_F(EditBoxTest, LongTextScrollsToTheCaretAndStaysInsideTheBox) {
    focus();
    for (const InputMode mode : {InputMode::SingleLine, InputMode::Any}) {
        box->setInputMode(mode);
        box->setText("");
        for (int i = 0; i < 20; ++i) type("many words ");
        EXPECT_TRUE(showsCaretInside());
        const Rect ink = findInk(*screenshot(), kWhite).box;
        EXPECT_GT(ink.width, 120);
        EXPECT_EQ(ink.intersection(box->worldBox()), ink);

        for (int i = 0; i < 100; ++i) press(EditKey::Left);
        EXPECT_TRUE(showsCaretInside());
        const Bytes before = screenshot()->pixels();
        press(EditKey::Right);
        press(EditKey::Left);
        EXPECT_TRUE(screenshot()->pixels() == before) << "the text stays while the caret is in view";
    }

    box->setText("one");
    press(EditKey::Enter);
    type("two");
    press(EditKey::Home);
    type(">");
    EXPECT_EQ(box->text(), "one\n>two");
}

TEST_F(EditBoxTest, EditingEndsWhenThePlayerTurnsAwayAndItsKeysReachNoDialog) {
    int keysHeard = 0;
    auto dialogKeys = makeRef<KeyListener>();
    dialogKeys->onPressed = dialogKeys->onReleased = [&](Key, Event&) { ++keysHeard; };
    Input::shared().addListener(dialogKeys, scene);
    const auto hit = [](Key key) {
        Input::shared().keyDown(key);
        Input::shared().keyUp(key);
    };
    auto* other = scene->add<EditBox>(Size{100, 40});
    other->setPosition({60, 30});

    const std::function<void()> kWays[] = {
        [&] {
            tap({200, 350});
        },
        [&] {
            tap({60, 30});
        },
        [&] { hit(Key::Back); },
        [&] {
            scene->setVisible(false);
            wait(0.6f);
            scene->setVisible(true);
        },
        [&] { box->removeFromParent(); },
    };
    const RefPtr<EditBox> kept = box;  // The last way takes it out of the scene.
    for (const auto& turnAway : kWays) {
        heard.clear();
        focus();
        hit(Key::Backspace);
        EXPECT_FALSE(other->isEditing());
        EXPECT_THAT(heard, ElementsAre("begin"));
        turnAway();
        EXPECT_FALSE(kept->isEditing());
    }
    EXPECT_EQ(Input::shared().textFocus(), nullptr);
    EXPECT_EQ(keysHeard, 0);
    hit(Key::Back);
    EXPECT_EQ(keysHeard, 2);
}
