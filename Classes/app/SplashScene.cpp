/*
 * Shows the logo and links while the game gets ready, then moves on to the home screen or the
 * first picture. Once the scene has entered, it schedules the sprite sheet, signs in and looks for
 * updates in the background, and asks for tracking authorization. The answer to that request,
 * whatever it is, starts the last delay, after which doStart picks the next screen. The sign-in
 * and the updates do not hold this path up.
 */
#include "Classes/app/SplashScene.h"

#include <nlohmann/json.hpp>

#include "Classes/app/PrivacyDialog.h"
#include "Classes/game/GameLoader.h"
#include "Classes/home/HomeScene.h"
#include "Classes/model/challenge/ChallengeManager.h"
#include "Classes/model/daily/DailyTaskManager.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/player/Settings.h"
#include "Classes/online/AccountStore.h"
#include "bridge/AdTracking.h"
#include "bridge/Links.h"
#include "bridge/Notifications.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "framework/AppHooks.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/online/UpdateChecker.h"
#include "framework/scenes/Navigation.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr char kLogo[] = "res/logo.png";
constexpr Color kPaper{248, 249, 250};
constexpr Color kLinkColor{174, 174, 174};
constexpr float kLinkSideMargin = 60;
constexpr float kLinkBottomMargin = 100;
constexpr uint8_t kDialogBgOpacity = 179;
constexpr float kNotificationDelay = 0.5f;
constexpr float kStartDelay = 1;
constexpr char kSheetTimer[] = "sheet";

/// At the bottom left of the parent.
FlatButton* makeLink(Node* parent, const std::string& textKey, const char* url) {
    auto* link = make<FlatButton>(parent);
    link->enableBold();
    link->setText(L_STR(textKey), 26);
    link->enableAutoScale(300);
    link->setTextColor(kLinkColor);
    link->enableUnderline();
    // The callback keeps the pointer and not a copy of the text, so the address has to outlive the
    // link.
    link->setCallBack([url] { zumbra::openLink(url); });
    // Set last, because the link's size depends on its text. Half the size is added to the
    // margins: a link of 200 x 30 gets the position (160, 115), which puts its lower left corner
    // at (60, 100).
    link->setPosition(Vec2{kLinkSideMargin, kLinkBottomMargin} + link->contentSize().center());
    return link;
}

}  // namespace

void SplashScene::loadResources() {
    SpriteFrameCache::shared().addSheetFile("res/main.plist");
}

void SplashScene::unloadResources() {
    TextureCache::shared().remove(kLogo);
}

bool SplashScene::init() {
    initContent();
    setDefaultDialogBgOpacity(kDialogBgOpacity);
    setDefaultDialogAnimation(DialogBase::AnimationStyle::QuickFade);
    DailyTaskManager::shared().checkGiftStatus();
    // On this platform the links stand in for the privacy dialog.
    Settings::set(Settings::kAcceptPrivacy, true);
    // The system's question waits half a second after the scene is made.
    scheduleOnce("notification", kNotificationDelay, zumbra::requestAndroidNotificationPermission);
    return true;
}

void SplashScene::initContent() {
    auto* content = add<ColorLayer>(kPaper);
    content->setName("content");
    // Lets a fade of the layer carry the logo and the links with it.
    content->setCascadesOpacity(true);

    Align(makeSprite(content, kLogo)).centerX().centerY(125);
    makeLink(content, "Privacy Policy", kPrivacyUrl);
    // makeLink puts this one at the left as well; the alignment then moves it sideways and leaves
    // its height alone.
    Align(makeLink(content, "Terms of Service", kTermsUrl)).rightMargin(kLinkSideMargin);
}

void SplashScene::onEnterFinished() {
    Scene::onEnterFinished();
    // The splash screen itself shows nothing of the sheet, so its first frame does not wait for the sheet.
    scheduleOnce(kSheetTimer, 0, loadResources);
    // init has stored the acceptance by now, so the start steps follow at once. The other branch
    // holds them back until the dialog has gone.
    if (Settings::getBool(Settings::kAcceptPrivacy, false)) {
        runStartSteps();
    } else {
        // The dialog is a child, so it never outlives the scene.
        show<PrivacyDialog>()->setExitCallback([this] { runStartSteps(); });
    }
}

void SplashScene::runStartSteps() {
    checkUpdate();
    zumbra::requestAdTrackingAuthorization([self = WeakPtr(this)] {
        // The answer can arrive after the scene has gone, hence the weak pointer; nothing is
        // scheduled then.
        if (self.get()) self.get()->scheduleStartDelayed(kStartDelay);
    });
}

void SplashScene::scheduleStartDelayed(float delay) {
    scheduleOnce("start", delay, doStart);
}

void SplashScene::doStart() {
    // A missing value counts as a first use.
    if (!Settings::getBool(Settings::kFirstUse, true)) {
        replaceSceneWithAnim<HomeScene>("trans/splash_to_home");
        return;
    }
    // Stored before the picture opens, so that a player who leaves in the middle of it gets the
    // home screen at the next launch.
    Settings::set(Settings::kFirstUse, false);
    // A new player goes straight into the first picture, and back from there to the list.
    SceneState* home = makeState<HomeScene>();
    home->values()["tab"] = static_cast<int>(HomeScene::HOME);
    // The stack gets a home screen that has never been shown, so that leaving the picture has
    // somewhere to lead.
    SceneStack::globalStack.push(home);
    show<GameLoader>(PuzzleStore::shared().getFirstPuzzle(), 0);
}

void SplashScene::checkUpdate() {
    AccountStore::shared().signInAnonymously([](bool ok) {
        if (ok) {
            UpdateChecker::startCheck();
            PuzzleStore::shared().checkUpdate();
            ChallengeManager::shared().checkUpdate();
        }
        // Runs after a failed sign-in too; only the three update checks need a successful one.
        AccountStore::shared().syncFromServer();
    });
}

void SplashScene::onExit() {
    unloadResources();
    Scene::onExit();
}
