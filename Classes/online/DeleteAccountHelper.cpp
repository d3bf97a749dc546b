/*
 * Empties the shared stores of player data one after another, in a narrow and a wide variant, each
 * store through its own clear method.
 */
#include "Classes/online/DeleteAccountHelper.h"

#include "Classes/model/challenge/ChallengeManager.h"
#include "Classes/model/coinhunt/EventTaskManager.h"
#include "Classes/model/daily/DailyTaskManager.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/play/GameProgressData.h"
#include "Classes/model/player/DbHelper.h"
#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"

void DeleteAccountHelper::deleteSignData() {
    GameData::clearData();
    UserData::shared().clearData();
    GameProgressData::shared().clearData();
}

// Repeats the three calls of deleteSignData() instead of calling it, so a store that must be
// emptied in both cases has to be added to both lists.
void DeleteAccountHelper::deleteAccountData() {
    GameData::clearData();
    Settings::clearData();
    DbHelper::shared().clearData();
    UserData::shared().clearData();
    GameProgressData::shared().clearData();
    ChallengeManager::shared().clearCache();
    DailyTaskManager::shared().clearCache();
    EventTaskManager::shared().clearCache();
}
