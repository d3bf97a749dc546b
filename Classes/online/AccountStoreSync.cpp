// The cloud sync of `AccountStore`.
#include <nlohmann/json.hpp>

#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountStore.h"
#include "engine/core/Log.h"
#include "framework/online/NetworkUtils.h"

using namespace qelvar;

namespace {

constexpr char kProgressPath[] = "accountData/v2";

/// The server may leave out a number that is 0. One that is there but cannot be read says nothing.
std::optional<int> numberIn(const Json& progress, const char* key) {
    if (!hasMember(progress, key)) return 0;
    const auto number = valueOf<int>(member(progress, key));
    if (!number) engine::logError("bad rsp in sync server from server");
    return number;
}

/// Progress only ever rises. The wallet is that of whoever has come further, and the cloud's in a tie.
void mergeProgress(const Json& cloud) {
    if (!hasMember(cloud, "finishIdx")) return;
    UserData& player = UserData::shared();

    const auto cloudIndex = numberIn(cloud, "finishIdx");
    if (cloudIndex && *cloudIndex >= player.getPuzzleIndex()) {
        player.updatePuzzleIndex(*cloudIndex);
        if (const auto coins = numberIn(cloud, "coin")) player.setCoin(*coins);
        if (const auto hints = numberIn(cloud, "hint")) player.setHint(*hints);
    }

    std::vector<UserPuzzleStatus> pictures;
    for (const Json& entry : recordsOf(member(cloud, "mainline"))) {
        pictures.push_back(entry.get<UserPuzzleStatus>());
    }
    player.updatePuzzleStatus(pictures);
}

Json localProgress() {
    UserData& player = UserData::shared();
    return {{"finishIdx", player.getPuzzleIndex()},
            {"coin", player.getCoin()},
            {"hint", player.getHint()},
            {"mainline", player.getAllPuzzleStatus()}};
}

}  // namespace

void AccountStore::syncFromServer(Callback callback) {
    if (isGuest()) return report(callback, false);

    NetworkUtils::GET(kProgressPath, [token = getToken(), callback](bool ok, const std::string& text) {
        // After a sign-out, the reply holds the progress of somebody who has left.
        if (!ok || token != shared().getToken()) return report(callback, false);
        // What is sent back replaces the cloud's copy, so that copy must have been read.
        const Json reply = parseJson(text);
        if (!reply.is_object()) return report(callback, false);

        mergeProgress(member(reply, "payload"));
        shared().syncToServer();
        report(callback, true);
    });
}

void AccountStore::syncToServer(Callback callback) {
    if (isGuest()) return report(callback, false);

    NetworkUtils::POST(kProgressPath, localProgress(),
                       [callback](bool ok, const std::string&) { report(callback, ok); });
}
