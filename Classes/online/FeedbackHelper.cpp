/*
 * Answers the feedback framework's questions about this game through overridden getters and
 * message methods. Layouts and reasons are constants, while the progress figures are read from
 * UserData, Settings and the ad bridge at the moment of the call, so a report shows the state when
 * it is put together. The object keeps no state of its own.
 */
#include "Classes/online/FeedbackHelper.h"

#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountStore.h"
#include "bridge/Ads.h"
#include "engine/core/Singleton.h"
#include "framework/AppHooks.h"
#include "framework/dialogs/LoadingLayer.h"
#include "framework/dialogs/Toast.h"
#include "framework/text/Format.h"
#include "framework/text/Strings.h"

using namespace qelvar;

namespace {

// On the scale of 0 to 255, so 205 is about 80 percent opaque.
constexpr uint8_t kBgOpacity = 205;
constexpr engine::Vec2 kToastOffset{0, 240};

// These texts are fixed and do not follow the player's language. Their number also decides how
// many translated labels getLSTROptions() makes.
const std::vector<std::string> kOptions = {"Too many ads", "Crash/Freeze/Bugs", "Difficult to play",
                                           "Others"};

// Takes the key of a string, not the text itself, and looks it up when the toast is shown.
void toast(const char* key) {
    Toast::show(L_STR(key), kToastOffset);
}

}  // namespace

// The singleton owns the object, so callers must not delete the pointer.
FeedbackHelper* FeedbackHelper::shared() {
    return &engine::singleton<FeedbackHelper>();
}

std::string FeedbackHelper::getAddPictureButtonXml() {
    return "layout/dialog/feedback_add_picture_btn.xml";
}

uint8_t FeedbackHelper::getBgOpacity() {
    return kBgOpacity;
}

std::string FeedbackHelper::getDialogXml() {
    return "layout/dialog/feedback_dialog.xml";
}

std::string FeedbackHelper::getDialogItemXml() {
    return "layout/dialog/feedback_item.xml";
}

// Builds one translated label per entry of kOptions, in the same order, so label i stands for
// getOptions()[i]. The keys count from 1: kOptions[0] pairs with ZUMBRA_FEED_BACK_OPTION_1, and
// the fourth entry with ZUMBRA_FEED_BACK_OPTION_4. A new reason needs a string with the next
// number.
std::vector<std::string> FeedbackHelper::getLSTROptions() {
    std::vector<std::string> labels;
    for (size_t row = 1; row <= kOptions.size(); ++row) {
        labels.push_back(L_STR(formatText("ZUMBRA_FEED_BACK_OPTION_%d", static_cast<int>(row))));
    }
    return labels;
}

const std::vector<std::string>& FeedbackHelper::getOptions() {
    return kOptions;
}

std::string FeedbackHelper::getPictureItemXml() {
    return "layout/dialog/feedback_picture_item.xml";
}

std::string FeedbackHelper::getOtherInfor() {
    return {};
}

// Writes name:value pairs parted by semicolons, the value with six decimals, for instance
// "lt_ad_value:1.500000;lt_ad_top30:3".
std::string FeedbackHelper::getValueProperties() {
    return formatText("lt_ad_value:%.6f;lt_ad_top30:%d", zumbra::getAdLTV(), zumbra::getAdTop30Count());
}

std::string FeedbackHelper::getStatusProperties() {
    const UserData& user = UserData::shared();
    // The arguments are matched to the names by position alone, so a new field must be added at
    // the same place in both lists.
    return formatText(
        "max_lv:%d;coin_count:%d;lt_coin_use:%d;hint_count:%d;lt_hint_use:%d;lt_found_count:%d;",
        user.getPuzzleIndex(), user.getCoin(), user.getTotalCoinUsed(), user.getHint(),
        user.getTotalHintUsed(), user.getTotalFoundCount());
}

std::string FeedbackHelper::getTimeProperties() {
    // A counter that was never stored is reported as 0.
    return formatText("streak_login_days:%d;max_streak_login_days:%d;lt_login_days:%d",
                      Settings::getInt(Settings::kStreakLoginDays, 0),
                      Settings::getInt(Settings::kMaxStreakLoginDays, 0),
                      Settings::getInt(Settings::kLoginDays, 0));
}

void FeedbackHelper::showErrorNoOption() {
    toast("ZUMBRA_FEED_BACK_NO_OPTION");
}

void FeedbackHelper::showErrorNoPermission() {
    toast("ZUMBRA_FEED_BACK_NO_PERMISSION");
}

void FeedbackHelper::showErrorNoEmail() {
    toast("ZUMBRA_FEED_BACK_EMAIL_PLACE_HOLDER");
}

void FeedbackHelper::showThanks() {
    toast("ZUMBRA_FEED_BACK_THANKS");
}

std::string FeedbackHelper::getApiKey() {
    return kFileApiKey;
}

// Asks the store on each call instead of keeping a copy, so the token is that of the account in
// use at that time.
std::string FeedbackHelper::getToken() {
    return AccountStore::shared().getToken();
}

std::string FeedbackHelper::getFirstInstallVersion() {
    return Settings::getString(Settings::kFirstInstallVersion);
}

void FeedbackHelper::showLoadingLayer(bool show) {
    if (show) {
        exp::LoadingLayer::show("", 0);
    } else {
        exp::LoadingLayer::dismiss();
    }
}
