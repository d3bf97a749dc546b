#include "Classes/online/DeleteAccountHelper.h"

#include "Classes/model/play/GameProgressData.h"
#include "Classes/model/player/DbHelper.h"
#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"

void DeleteAccountHelper::deleteSignData() {
    UserData::shared().clearData();
    GameProgressData::shared().clearData();
}

void DeleteAccountHelper::deleteAccountData() {
    Settings::clearData();
    DbHelper::shared().clearData();
    UserData::shared().clearData();
    GameProgressData::shared().clearData();
}
