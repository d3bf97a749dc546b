/*
 * Builds single setting rows, puts them on the scene, and checks what they show and what a tap on
 * them does. placeRow makes a row, labelsOf and spritesOf sort out its direct children, and tapRow
 * sends the tap. Analytics events end up in the EventJava that the fixture inherits, while opened
 * dialogs are found among the scene's children. The account comes from a file that beAccount
 * writes and has the store load, so it must be set before the rows that depend on it are tapped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <mutex>

#include "Classes/menus/SettingDialog.h"
#include "Classes/online/AccountStore.h"
#include "Classes/online/SignInDialog.h"
#include "Classes/online/SignOutDialog.h"
#include "engine/io/Files.h"
#include "engine/java/JavaPart.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/nodes/Factories.h"
#include "framework/text/Language.h"
#include "framework/text/Strings.h"
#include "framework/util/Json.h"
#include "tests/support/AssetsTest.h"

namespace {

using namespace engine;
using testing::IsEmpty;

// The sign-out mark is measured from this right edge: it must end at 750 - 37 = 713.
constexpr float kRowWidth = 750;
// Half of the expected row height of 130; the icons, the sign-out mark and a title without a
// description are centred on it.
constexpr float kRowMiddle = 65;

/// Keeps the names of the analytics events, and answers every other call with nothing.
struct EventJava : JavaPart {
    // The event's name must be the first argument and a string, since std::get throws on another
    // type.
    std::optional<JavaValue> call(const JavaCall& call) override {
        if (call.method == "onFirebaseEvent") {
            const std::lock_guard lock(mutex);
            events.push_back(std::get<std::string>(call.arguments[0]));
        }
        // An optional that holds an empty value, which is not the same answer as an empty
        // optional.
        return JavaValue();
    }

    std::mutex mutex;
    std::vector<std::string> events;
};

/// A fixture's first base, so that the link outlives the engine.
struct WithEventJava {
    EventJava java;
    // Declared after java, because it is built from it; members are destroyed in reverse, so the
    // link goes before the object it refers to.
    JavaLink link{java};
};

/// Makes single rows, which the dialog's own list leaves out.
struct RowMaker : SettingDialog {
    using SettingDialog::makeSettingItem;
};

struct SettingRowsTest : WithEventJava, tests::AssetsTest {
    // Can be called again within a test to change accounts. The id and token stay the same, so the
    // type is the only thing that differs between two calls.
    void beAccount(AccountType type) {
        const AccountInfo info{.id = 5, .token = "token", .type = type};
        Files::shared().write(getAccountFile(), qelvar::toMsgPack(Json(info)));
        AccountStore::shared().loadData();
    }

    /// On the scene, over nothing else.
    Widget* placeRow(SettingDialog::SettingItemType kind) {
        // The dialog serves only to make the row and is not added to the scene; the row is, and
        // the scene's child list then holds it.
        auto* maker = qelvar::create<RowMaker>(false);
        Widget* row = maker->makeSettingItem(kind);
        scene->addChild(row);
        // A fixed spot for whichever row is made, so a test with several rows has to move them
        // apart itself.
        row->setPosition({0, 600});
        return row;
    }

    /// The row's texts, top to bottom.
    static std::vector<Label*> labelsOf(Node* row) {
        std::vector<Label*> labels;
        for (const RefPtr<Node>& child : row->children()) {
            if (auto* label = dynamic_cast<Label*>(child.get())) labels.push_back(label);
        }
        // Sorted by falling y, as y grows upwards: a title at 87 comes before its description at
        // 43.
        std::ranges::sort(labels, [](Label* a, Label* b) { return a->position().y > b->position().y; });
        return labels;
    }

    // Keeps the order of the children, unlike labelsOf. Index 0 is therefore the icon, and index 1
    // the mark of the sign-out row.
    static std::vector<Sprite*> spritesOf(Node* row) {
        std::vector<Sprite*> sprites;
        for (const RefPtr<Node>& child : row->children()) {
            if (auto* sprite = dynamic_cast<Sprite*>(child.get())) sprites.push_back(sprite);
        }
        return sprites;
    }

    void tapRow(Widget* row) {
        // Cleared first, so that what is in the list afterwards comes from this tap and not from
        // an earlier one.
        java.events.clear();
        // The centre is in the row's own coordinates and has to be turned into world coordinates
        // for the tap.
        tap(row->toWorld(row->contentSize().center()));
        runFrames(2);
    }

    // Counts the scene's direct children that are a T and lie at the dialogs' z-order. The
    // dynamic_cast accepts derived classes too, so shown<DialogBase>() counts dialogs of whatever
    // kind.
    template <class T>
    int shown() {
        return int(std::ranges::count_if(scene->children(), [](const RefPtr<Node>& child) {
            return dynamic_cast<T*>(child.get()) && child->zOrder() == qelvar::kDialogZOrder;
        }));
    }

    void removeDialogs() {
        // Walks over a copy, because removeFromParent changes the scene's own list. The copied
        // references also keep the nodes alive until the loop is done.
        for (const RefPtr<Node>& child : std::vector(scene->children())) {
            if (dynamic_cast<qelvar::DialogBase*>(child.get())) child->removeFromParent();
        }
        runFrames(1);
    }
};

TEST_F(SettingRowsTest, TheAccountRowsHoldTheirIconTitleAndDescriptionAtTheirPlaces) {
    // The middles are listed top to bottom, in the order that labelsOf returns. The rows with two
    // texts have them at 87 and 43, while the single text of the deletion row sits on the middle
    // line.
    const struct {
        SettingDialog::SettingItemType kind;
        const char* icon;
        float iconLeft;
        std::vector<std::string> texts;
        std::vector<float> textMiddles;
    } cases[] = {
        {SettingDialog::SIGN_IN,
         "setting/ic_sign.png",
         56,
         {"SETTING_SIGN_IN", "SETTING_SIGN_IN_DESC"},
         {87, 43}},
        {SettingDialog::SIGN_OUT,
         "setting/ic_sign.png",
         56,
         {"SETTING_SIGN_OUT", "SETTING_SIGN_OUT_DESC"},
         {87, 43}},
        {SettingDialog::DELETE_ACCOUNT, "setting/ic_delete.png", 57, {"ZUMBRA_DELETE_ACCOUNT"}, {kRowMiddle}},
    };
    for (const auto& [kind, icon, iconLeft, keys, middles] : cases) {
        Widget* row = placeRow(kind);
        EXPECT_EQ(row->contentSize(), Size(kRowWidth, 130)) << kind;

        const std::vector<Sprite*> sprites = spritesOf(row);
        // Stops the test here if there is no sprite, since the next lines read index 0.
        ASSERT_FALSE(sprites.empty()) << kind;
        EXPECT_EQ(sprites[0]->imageName(), icon) << kind;
        EXPECT_FLOAT_EQ(sprites[0]->boundingBox().x, iconLeft) << kind;
        EXPECT_FLOAT_EQ(sprites[0]->boundingBox().center().y, kRowMiddle) << kind;

        const std::vector<Label*> labels = labelsOf(row);
        ASSERT_EQ(labels.size(), keys.size()) << kind;
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i]->text(), qelvar::L_STR(keys[i])) << kind;
            // The check before this one would also hold if L_STR handed back the key itself, so
            // this one makes sure that a real text exists.
            EXPECT_NE(labels[i]->text(), keys[i]) << "no text for " << keys[i];
            EXPECT_FLOAT_EQ(labels[i]->boundingBox().x, 154) << kind;
            EXPECT_FLOAT_EQ(labels[i]->boundingBox().center().y, middles[i]) << kind;
        }

        if (kind == SettingDialog::SIGN_OUT) {
            ASSERT_EQ(sprites.size(), 2u);
            EXPECT_EQ(sprites[1]->imageName(), "setting/ic_sign_out.png");
            EXPECT_FLOAT_EQ(sprites[1]->boundingBox().maxX(), kRowWidth - 37);
            EXPECT_FLOAT_EQ(sprites[1]->boundingBox().center().y, kRowMiddle);
        } else {
            EXPECT_EQ(sprites.size(), 1u) << kind;
        }
    }
}

TEST_F(SettingRowsTest, InGermanTheTextsKeepClearOfTheSignOutMark) {
    // Set before the row is made, so that its labels are filled with the German texts.
    qelvar::setLang(qelvar::Language::German);
    // Proves that the German texts are in use; otherwise the widths below would be measured on
    // another language.
    ASSERT_EQ(qelvar::L_STR("SETTING_SIGN_OUT"), "Abmelden");
    Widget* row = placeRow(SettingDialog::SIGN_OUT);
    const float markLeft = spritesOf(row).at(1)->boundingBox().x;
    for (Label* label : labelsOf(row)) {
        // The texts start at 154, so this limit leaves them at most 654 - 154 = 500 of width.
        EXPECT_LE(label->boundingBox().maxX(), 654) << label->text();
        EXPECT_LT(label->boundingBox().maxX(), markLeft) << label->text();
    }
}

TEST_F(SettingRowsTest, SignInAnswersOnlyAGuestAndSignOutOnlyASignedInPlayer) {
    const struct {
        AccountType account;
        bool guest;
    } cases[] = {{AccountType::Guest, true}, {AccountType::Google, false}, {AccountType::Facebook, false}};
    for (const auto& [account, guest] : cases) {
        beAccount(account);
        ASSERT_EQ(AccountStore::shared().isGuest(), guest);
        Widget* signIn = placeRow(SettingDialog::SIGN_IN);
        Widget* signOut = placeRow(SettingDialog::SIGN_OUT);
        Widget* deletion = placeRow(SettingDialog::DELETE_ACCOUNT);
        // placeRow puts the three rows on the same spot. At 300, 600 and 900 they are 300 apart,
        // more than their height of 130, so a tap reaches just one of them.
        signOut->setY(300);
        deletion->setY(900);
        runFrames(1);

        tapRow(signIn);
        using Events = std::vector<std::string>;
        // For the other accounts the list must be empty: a tap that does nothing must not be
        // reported either.
        EXPECT_EQ(java.events, guest ? Events{"setting_signIn_click"} : Events{}) << int(account);
        EXPECT_EQ(shown<SignInDialog>(), guest ? 1 : 0) << int(account);
        // A dialog left open would be counted by the shown<DialogBase>() check at the end of the
        // round.
        removeDialogs();
        wait(1);

        tapRow(signOut);
        EXPECT_EQ(java.events, guest ? Events{} : Events{"setting_signOut_click"}) << int(account);
        EXPECT_EQ(shown<SignOutDialog>(), guest ? 0 : 1) << int(account);
        removeDialogs();
        wait(1);

        tapRow(deletion);
        // The account is set, but a tap on the deletion row is expected to leave neither an event
        // nor a dialog, whichever account is signed in.
        EXPECT_THAT(java.events, IsEmpty()) << int(account);
        EXPECT_EQ(shown<qelvar::DialogBase>(), 0) << int(account);

        // The next round places its rows on the same spots, where the old ones would still be
        // lying.
        for (Widget* row : {signIn, signOut, deletion}) row->removeFromParent();
        wait(1);
    }
}

}  // namespace
