/*
 * Runs one timed challenge from its start dialog to a win, a loss or an exit. A tick advances the
 * game data, then the footer, and then judges the timeout and the footer alarm on the new time. A
 * timeout pauses play and leads either out of the scene or through a revive back into the same
 * game. The record in the game data supplies the name, the counts of starts and finishes, and the
 * fields sent with events. Dialog callbacks hold the scene weakly, since an answer may come after
 * the scene is gone.
 */
#include "Classes/challenge/ChallengeGameScene.h"

#include <nlohmann/json.hpp>

#include "Classes/challenge/ChallengeDoneDialog.h"
#include "Classes/challenge/ChallengeFailDialog.h"
#include "Classes/challenge/ChallengeGameFooter.h"
#include "Classes/challenge/ChallengeStartDialog.h"
#include "Classes/game/dialogs/GameQuitDialog.h"
#include "Classes/game/picture/TreasureFoundPopup.h"
#include "Classes/game/picture/TreasureWidget.h"
#include "Classes/model/challenge/ChallengeCollection.h"
#include "Classes/model/challenge/ChallengeManager.h"
#include "Classes/model/challenge/ChallengePuzzle.h"
#include "Classes/model/challenge/ChallengePuzzleData.h"
#include "Classes/model/play/GameData.h"
#include "Classes/online/AdManager.h"
#include "Classes/online/Stats.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "framework/nodes/Factories.h"
#include "framework/text/Strings.h"

using engine::WeakPtr;

namespace {

constexpr char kSheet[] = "res/challenge.plist";
constexpr char kSheetTexture[] = "res/challenge.webp";

/// The footer comes back into view when the time left falls to this.
constexpr float kFooterAlarm = 10;

constexpr float kDoneDialogDelay = 1.3f;
/// The medal of a first win takes this much longer.
constexpr float kMedalSeconds = 1.85f;
constexpr float kPopupHideDelay = 1.1f;
constexpr char kInterstitialKey[] = "challenge_interstial_ad";

}  // namespace

// The pointer is borrowed from the game data. The callers here use it without a null check, so the
// scene needs game data that carries a challenge record.
ChallengePuzzleData* ChallengeGameScene::getRecord() const {
    return _gameData->challengeData.get();
}

ChallengeGameFooter* ChallengeGameScene::getChallengeFooter() const {
    return dynamic_cast<ChallengeGameFooter*>(_footer);
}

// ---- Coming in

void ChallengeGameScene::onEnter() {
    GameScene::onEnter();
    auto* dialog = qelvar::show<ChallengeStartDialog>(getRecord());
    if (!dialog) return;
    // The answer's value is ignored: any reply starts the game. The start is counted here and not
    // on entering, so a first visit without a reply leaves the count at 0 and the card still
    // offers play, not retry.
    dialog->setCallback([weak = WeakPtr<ChallengeGameScene>(this)](int) {
        ChallengeGameScene* scene = weak.get();
        if (!scene) return;
        if (const ChallengePuzzle* challenge = scene->getRecord()->getChallenge())
            ChallengeManager::shared().addStartCount(challenge->id);
        scene->showEnterAnimation();
    });
}

qelvar::SceneState* ChallengeGameScene::getState() {
    return fillState(qelvar::makeState<ChallengeGameScene>());
}

std::string ChallengeGameScene::getPuzzleName() const {
    return getRecord()->getName();
}

void ChallengeGameScene::loadCustomResources() {
    engine::SpriteFrameCache::shared().addSheetFile(kSheet);
}

void ChallengeGameScene::unloadCustomResources() {
    if (ChallengeCollection* collection = getRecord()->getCollection()) collection->unloadSpineTexture();
    engine::SpriteFrameCache::shared().removeSheetFile(kSheet);
    engine::TextureCache::shared().remove(kSheetTexture);
}

void ChallengeGameScene::createFooter() {
    _footer = qelvar::make<ChallengeGameFooter>(_footerBackground, _gameData);
}

// ---- The clock

void ChallengeGameScene::update(float seconds) {
    _gameData->update(seconds);
    ChallengeGameFooter* footer = getChallengeFooter();
    if (footer) footer->update(seconds);

    // The timeout ends the tick before the alarm test, so a long frame that runs from above ten
    // seconds past the end brings the fail dialog without opening the footer.
    if (_gameData->isTimeout()) return onTimeout();
    const float left = _gameData->countDown - _gameData->elapsed;
    // Adding the tick back gives the time left before it, so this holds just in the tick that
    // crosses the threshold. With ticks of 0.5, 9.7 left was 10.2 before and the footer opens; at
    // 9.2 it was 9.7, and nothing happens.
    if (left <= kFooterAlarm && left + seconds > kFooterAlarm) openFooter();
}

void ChallengeGameScene::onTimeout() {
    onGamePause();
    reportEvent("challenge_timeout", nullptr);
    auto* dialog = qelvar::show<ChallengeFailDialog>();
    if (!dialog) return;
    dialog->setCallback([weak = WeakPtr<ChallengeGameScene>(this)](int result) {
        ChallengeGameScene* scene = weak.get();
        if (!scene) return;
        if (result == ChallengeFailDialog::GaveUp) {
            scene->reportEvent("challenge_fail", nullptr);
            AdManager::shared().show(AdUnit::kChallengeFail);
            scene->goBack();
        } else {
            scene->onRevive();
        }
    });
}

// The event goes first, so its figures are those from before the revive. The data is revived
// before play resumes, since a tick in between would find the time still run out.
void ChallengeGameScene::onRevive() {
    reportEvent("challenge_revive", nullptr);
    _gameData->revive();
    _footer->onGameRevive();
    onGameResume();
}

// ---- Leaving

void ChallengeGameScene::onBack() {
    if (_gameData->isAllTreasuresFound()) return;
    pause();
    auto* dialog = qelvar::show<GameQuitDialog>(qelvar::L_STR("You will lose all your current progress"));
    // Without a dialog no answer would come to lift the pause, so it is lifted at once.
    if (!dialog) return resume();
    dialog->setCallback([weak = WeakPtr<ChallengeGameScene>(this)](int result) {
        ChallengeGameScene* scene = weak.get();
        if (!scene) return;
        if (result == GameQuitDialog::Leave) {
            scene->goBack();
        } else {
            scene->resume();
        }
    });
}

// ---- The win

void ChallengeGameScene::onGameDone() {
    onGamePause();
    reportEvent("challenge_finish", nullptr);
    bool first = false;
    if (const ChallengePuzzle* challenge = getRecord()->getChallenge()) {
        ChallengeManager& manager = ChallengeManager::shared();
        // The finish is counted before it is read, so a count of 1 means that this win is the
        // first. Without a challenge, the win is treated as a repeat.
        manager.addFinishCount(challenge->id);
        first = manager.getFinishCount(challenge->id) == 1;
    }
    qelvar::show<ChallengeDoneDialog>(first, kDoneDialogDelay);

    // A first win holds the ad back for 1.3 + 1.85 = 3.15 seconds, a later one for 1.3.
    const float adDelay = kDoneDialogDelay + (first ? kMedalSeconds : 0);
    scheduleOnce(kInterstitialKey, adDelay, [] { AdManager::shared().show(AdUnit::kChallengeDone); });
    runDelayed([this] { _foundPopup->hide(); }, kPopupHideDelay);
}

// ---- Analytics

void ChallengeGameScene::reportGameEnter() {
    reportEvent("challenge_enter", nullptr);
}

void ChallengeGameScene::reportItemFound(TreasureWidget* item) {
    reportEvent("challenge_find_item",
                {{"itemId", getItemId(*item)}, {"found", _gameData->getTotalFoundCount()}});
}

void ChallengeGameScene::reportEvent(const std::string& name, const Json& params) {
    // Callers with nothing to add pass nullptr, which arrives as a JSON null and is replaced by an
    // empty object. The shared fields are written afterwards and win over a parameter of the same
    // name.
    Json all = params.is_object() ? params : Json::object();
    const ChallengePuzzleData* record = getRecord();
    const ChallengePuzzle* challenge = record->getChallenge();
    const ChallengeCollection* collection = record->getCollection();
    // Stages count from 1, so index 0 is sent as 1, and 0 means a record without a challenge.
    all["stage"] = challenge ? challenge->index + 1 : 0;
    all["pId"] = record->getId();
    all["round"] = challenge ? challenge->getStartCount() : 0;
    all["collection"] = collection ? collection->getNameEN() : std::string();
    all["revive"] = _gameData->reviveCount;
    all["hint"] = _gameData->hintsUsed;
    all["duration"] = _gameData->elapsed;
    Stats::onEvent(name, all);
}
