/*
 * Keeps the wallet, the catalogue position, the wins of each picture and the gift box as keys of
 * one property store, and holds only the listeners in memory. Changes that belong together are
 * collected in a Values map and written as one batch. Analytics and listeners come after the
 * write, because report and the listeners read the new value back from the store. For the account,
 * the per-picture keys are turned into UserPuzzleStatus records by getAllPuzzleStatus and merged
 * back by updatePuzzleStatus.
 */
#include "Classes/model/player/UserData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include "Classes/model/levels/Puzzle.h"
#include "Classes/online/AccountStore.h"
#include "Classes/online/Stats.h"
#include "engine/core/Singleton.h"
#include "engine/io/TextValues.h"
#include "framework/storage/UserProperty.h"
#include "framework/util/Numbers.h"

using qelvar::cappedSum;

namespace {

using Values = std::map<std::string, int>;

constexpr int kFirstHints = 3;
constexpr int kRoundCount = 3;

/// A stored number that analytics follows.
struct Tally {
    // The key in the property store, and below it the name under which analytics gets the number.
    const char* key;
    const char* property;
};
constexpr Tally kPuzzleIndex{"lv", "max_lv"};
constexpr Tally kFirstExtraWins{"total_extra1", "max_extra1"};
constexpr Tally kSecondExtraWins{"total_extra2", "max_extra2"};

// Spending lowers the balance and raises the used total by the same amount.
struct Currency {
    Tally balance;
    Tally used;
};
constexpr Currency kCoins{{"coin", "coin_count"}, {"coinUsed", "lt_coin_use"}};
constexpr Currency kHints{{"hint", "hint_count"}, {"hintUsed", "lt_hint_use"}};

constexpr char kTotalFound[] = "total";
constexpr char kGiftBoxStage[] = "gift_box_stage";
constexpr char kGiftBoxArrived[] = "gift_box_arrived";
constexpr char kGiftBoxStartTime[] = "gift_box_start_time";

// Each is followed by a picture's id.
constexpr char kFinishCountPrefix[] = "id.";
// This prefix has to sort before the finish count's, as getAllPuzzleStatus relies on meeting the
// levels first.
constexpr char kExtraLevelPrefix[] = "extraLevel.";
constexpr char kProgressionPrefix[] = "progession.";  // Spelled so in players' files.

std::string finishCountKey(int id) {
    return kFinishCountPrefix + std::to_string(id);
}

std::string extraLevelKey(int id) {
    return kExtraLevelPrefix + std::to_string(id);
}

qelvar::UserProperty& store() {
    return qelvar::UserProperty::shared();
}

/// For a batch: the key with its stored value plus `amount`.
Values::value_type raised(const std::string& key, int64_t amount) {
    return {key, cappedSum(store().getInt(key), amount)};
}

// Copies the values that read as an int and skips the others. The map sorts them by key.
Values storedNumbers() {
    Values numbers;
    for (const auto& [key, value] : qelvar::members(store().getAll())) {
        if (const auto number = qelvar::valueOf<int>(value)) numbers.emplace(key, *number);
    }
    return numbers;
}

// Sends what the store holds now, so it has to follow the write.
void report(const Tally& tally) {
    Stats::setUserProperty(tally.property, store().getInt(tally.key));
}

/// For players who won rounds before these were counted.
void seedExtraWins() {
    int first = 0;
    int second = 0;
    for (const auto& [key, level] : storedNumbers()) {
        if (!key.starts_with(kExtraLevelPrefix)) continue;
        if (level == 1) ++first;
        if (level == 2) ++second;
    }
    // Both totals are written even when they are 0: the presence of the first key is what stops
    // onCreated from counting again.
    store().updateProperties(Values{{kFirstExtraWins.key, first}, {kSecondExtraWins.key, second}});
    report(kFirstExtraWins);
    report(kSecondExtraWins);
}

// Both numbers go in one batch, so coins or hints cannot vanish without being counted as used.
// With a balance of 5, spending 3 leaves 2 and adds 3 to the used total, while spending 6 writes
// nothing. The amount is widened before it is negated, because the smallest int has no positive
// counterpart.
bool spend(const Currency& currency, int amount) {
    return store().getInt(currency.balance.key) >= amount &&
           store().updateProperties(
               Values{raised(currency.balance.key, -int64_t{amount}), raised(currency.used.key, amount)});
}

void publishSpending(const Currency& currency) {
    report(currency.used);
    AccountStore::shared().syncToServer();
}

}  // namespace

UserData& UserData::shared() {
    return engine::singleton<UserData>();
}

void UserData::onCreated() {
    // A player who has spent all hints still has the key, so the 0 stays.
    store().initValueIfNotExist(kHints.balance.key, kFirstHints);
    if (!store().isExist(kFirstExtraWins.key)) seedExtraWins();
    if (isFirstPuzzleFinished()) report(kPuzzleIndex);
}

void UserData::clearData() {
    store().clearData();
    // Has to come after the store is cleared, or the hints would be wiped too. It also tells the
    // hint listeners.
    setHint(kFirstHints);
}

// ---- The wallet

int UserData::getCoin() const {
    return store().getInt(kCoins.balance.key);
}

int UserData::getTotalCoinUsed() const {
    return store().getInt(kCoins.used.key);
}

// Starts no cloud sync itself, unlike useCoin.
void UserData::addCoin(int amount) {
    store().add(kCoins.balance.key, amount);
    notifyCoinChanged();
}

void UserData::setCoin(int balance) {
    store().set(kCoins.balance.key, balance);
    notifyCoinChanged();
}

bool UserData::useCoin(int amount) {
    if (!spend(kCoins, amount)) return false;
    // Listeners hear of the new balance before the sync starts.
    notifyCoinChanged();
    publishSpending(kCoins);
    return true;
}

// The callback carries no amount; a listener asks getCoin for it.
void UserData::notifyCoinChanged() {
    report(kCoins.balance);
    _coinListeners.notify(&CoinChangedListener::onCoinChanged);
}

int UserData::getHint() const {
    return store().getInt(kHints.balance.key);
}

int UserData::getTotalHintUsed() const {
    return store().getInt(kHints.used.key);
}

void UserData::addHint(int amount) {
    store().add(kHints.balance.key, amount);
    notifyHintChanged();
}

void UserData::setHint(int balance) {
    store().set(kHints.balance.key, balance);
    notifyHintChanged();
}

bool UserData::useHint(int amount) {
    if (!spend(kHints, amount)) return false;
    notifyHintChanged();
    publishSpending(kHints);
    return true;
}

void UserData::notifyHintChanged() {
    report(kHints.balance);
    _hintListeners.notify(&HintChangedListener::onHintChanged);
}

// ---- The way through the catalogue

int UserData::getPuzzleIndex() const {
    return store().getInt(kPuzzleIndex.key);
}

// May also move backwards, which updatePuzzleIndex prevents. Analytics is not told here.
void UserData::setPuzzleIndex(int index) {
    if (index >= 0) store().set(kPuzzleIndex.key, index);
}

void UserData::updatePuzzleIndex(int index) {
    if (index > getPuzzleIndex()) setPuzzleIndex(index);
}

bool UserData::isFirstPuzzleFinished() const {
    // Winning the picture at index 0 raises the index to 1.
    return getPuzzleIndex() > 0;
}

// ---- Each picture

int UserData::getPuzzleFinishCount(int id) const {
    return store().getInt(finishCountKey(id));
}

int UserData::getPuzzleClassicFinishCount(int id) const {
    // Level 3 means that two extra rounds are won, so 5 wins give 5 + 1 - 3 = 3. With no wins and
    // level 0 the result is 1. The 64-bit term keeps the intermediate value from overflowing.
    return cappedSum(getPuzzleFinishCount(id), int64_t{1} - getPuzzleExtraLevel(id));
}

int UserData::getPuzzleExtraLevel(int id) const {
    return store().getInt(extraLevelKey(id));
}

int UserData::getPuzzleProgression(int id) const {
    return store().getInt(kProgressionPrefix + std::to_string(id));
}

// The picture must not be null. Its id names the finish count, while its index is the place in the
// catalogue.
bool UserData::setPuzzleFinished(const Puzzle* puzzle) {
    // Decided before the write, which moves the index. If the newest index is 4, winning picture 4
    // makes it 5, and winning picture 2 again only adds to that picture's count.
    const bool unlocksNext = puzzle->index == getPuzzleIndex();
    Values changes{raised(finishCountKey(puzzle->id), 1)};
    if (unlocksNext) changes.insert(raised(kPuzzleIndex.key, 1));

    if (!store().updateProperties(changes)) return false;
    if (unlocksNext) report(kPuzzleIndex);
    return true;
}

bool UserData::setPuzzleExtraLevel(int id, int level) {
    // An ignored level returns true, since false is kept for a failed write.
    if (level > kRoundCount || level < getPuzzleExtraLevel(id)) return true;

    // Level 2 is the first extra round and level 3 the second. Level 1 is the classic round and
    // has no total.
    const Tally* wins = level == 2 ? &kFirstExtraWins : level == 3 ? &kSecondExtraWins : nullptr;
    Values changes{{extraLevelKey(id), level}};
    if (wins) changes.insert(raised(wins->key, 1));

    if (!store().updateProperties(changes)) return false;
    if (wins) report(*wins);
    return true;
}

// ---- Finds and the gift box

int UserData::getTotalFoundCount() const {
    return store().getInt(kTotalFound);
}

void UserData::addTotalFoundCount(int count) {
    store().add(kTotalFound, count);
}

int UserData::getGameGiftBoxStage() const {
    return store().getInt(kGiftBoxStage);
}

int UserData::getGameGiftBoxArrived() const {
    return store().getInt(kGiftBoxArrived);
}

std::time_t UserData::getGameGiftBoxStartTime() const {
    // Read as 64 bits, to match how setGameGiftBoxStartTime stores it.
    return store().getInt64(kGiftBoxStartTime);
}

void UserData::setGameGiftBoxStage(int stage) {
    if (stage >= 0) store().set(kGiftBoxStage, stage);
}

void UserData::setGameGiftBoxArrived(int count) {
    if (count >= 0) store().set(kGiftBoxArrived, count);
}

void UserData::setGameGiftBoxStartTime(std::time_t time) {
    store().set(kGiftBoxStartTime, int64_t{time});
}

// ---- The account

int UserData::extractIdByKey(const std::string& key) {
    // Other keys, including those of the old progression, give -1.
    if (!key.starts_with(kFinishCountPrefix) && !key.starts_with(kExtraLevelPrefix)) return -1;
    // Takes what follows the first dot: "id.42" gives 42, and "id.x" gives -1 because it is no
    // number.
    return engine::parseNumber<int>(key.substr(key.find('.') + 1)).value_or(-1);
}

// Gives the end of the list when the picture has no record, so check before using the result.
std::vector<UserPuzzleStatus>::iterator UserData::findStatusById(std::vector<UserPuzzleStatus>& list,
                                                                 int id) {
    return std::ranges::find(list, id, &UserPuzzleStatus::id);
}

std::vector<UserPuzzleStatus> UserData::getAllPuzzleStatus() const {
    // In the order of the keys, every level comes before every finish count.
    std::vector<UserPuzzleStatus> list;
    for (const auto& [key, value] : storedNumbers()) {
        const int id = extractIdByKey(key);
        if (id == -1) continue;

        // Comparing with the rebuilt key drops odd spellings: "id.007" differs from "id.7" even if
        // it parses to 7.
        if (key == extraLevelKey(id)) {
            // Each round that is won was won at least once.
            list.push_back({.id = id, .lv = value, .fin = value});
        } else if (key == finishCountKey(id)) {
            auto status = findStatusById(list, id);
            // The insert returns an iterator to the new record; the old one is no longer valid
            // once the vector has grown. A level of 2 and a finish count of 5 for one id end up in
            // a single record.
            if (status == list.end()) status = list.insert(status, {.id = id});
            status->fin = value;
        }
    }
    return list;
}

void UserData::updatePuzzleStatus(const std::vector<UserPuzzleStatus>& remote) {
    Values changes;
    for (const UserPuzzleStatus& status : remote) {
        // try_emplace keeps the value that is there, which is why a repeated picture changes
        // nothing.
        changes.try_emplace(finishCountKey(status.id), status.fin);
        changes.try_emplace(extraLevelKey(status.id), status.lv);
    }
    // What is left is what has to be written: against a stored 5, a remote 3 is dropped and a
    // remote 8 stays. The check for the key lets a remote 0 create an entry that does not exist
    // yet.
    std::erase_if(changes, [](const auto& change) {
        const auto& [key, value] = change;
        return store().getInt(key) >= value && store().getAll().contains(key);
    });
    store().updateProperties(changes);
}
