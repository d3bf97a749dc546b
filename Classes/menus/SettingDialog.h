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
class SettingDialog : public qelvar::DialogBase, public AccountListener {
public:
    enum SettingItemType : int {
        SOUND = 0,
        MUSIC = 1,
        VIBRATE = 2,
        LANGUAGE = 3,
        CONTACT = 4,
        ABOUT = 6,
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

private:
    void doLayout();
    engine::Widget* makeSettingItem(SettingItemType kind);
    void setupSettingItem(engine::Widget* row, SettingItemType kind);
    void toggleSwitch(engine::Widget* row, SettingItemType kind);

    static void updateSwitchIcon(engine::Widget* row, bool on);
    static std::string getSettingItemIcon(SettingItemType kind);
    static std::string getSettingItemText(SettingItemType kind);
    static std::vector<SettingItemType> getSettingItemList();

    bool _inGame = false;
    engine::ScrollView* _list = nullptr;
};
