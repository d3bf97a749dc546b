#pragma once

#include <string>
#include <vector>

#include "Classes/online/AccountListener.h"
#include "framework/dialogs/DialogBase.h"

namespace engine {
class ScrollView;
class Widget;
}  // namespace engine

/// The settings screen: the music, sound and vibration switches, the ways to the language, feedback and about
/// dialogs, and the version line, which hides the credits. Opened inside a game, the music switch also starts
/// and stops the music at once; elsewhere it is only stored. It closes when the account changes.
///
/// The account rows are built the same way when a list holds them: sign-in, which answers a guest only,
/// sign-out, which answers a signed-in player only, and account deletion, which takes no tap. The list shown
/// here holds none of them.
class SettingDialog : public qelvar::DialogBase, public AccountListener {
public:
    enum SettingItemType : int {
        SOUND = 0,
        MUSIC = 1,
        VIBRATE = 2,
        LANGUAGE = 3,
        CONTACT = 4,
        ABOUT = 6,
        SIGN_IN = 7,
        SIGN_OUT = 8,
        DELETE_ACCOUNT = 9,
        VERSION = 10,
        GAP = 11,
        DIVIDER = 12,
    };

    bool init(bool inGame);

    void onEnter() override;
    void onExit() override;
    void onAccountChanged() override;

protected:
    void makeContent() override;

    /// A row with no parent, wired already; the rows that can be tapped are `qelvar::FlatButton`s.
    engine::Widget* makeSettingItem(SettingItemType kind);

private:
    void doLayout();
    void setupSettingItem(engine::Widget* row, SettingItemType kind);
    void toggleSwitch(engine::Widget* row, SettingItemType kind);

    static void updateSwitchIcon(engine::Widget* row, bool on);
    static std::string getSettingItemIcon(SettingItemType kind);
    static std::string getSettingItemText(SettingItemType kind);
    static std::vector<SettingItemType> getSettingItemList();

    bool _inGame = false;
    engine::ScrollView* _list = nullptr;
};
