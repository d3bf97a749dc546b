#include "framework/optional/quantile/QuantileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "framework/online/NetworkUtils.h"
#include "framework/util/Dates.h"

namespace qelvar {
namespace {

const std::string kFileName = "quantileData";
const std::string kBucketsKey = "buckets";
const std::string kTimeKey = "time";
const std::string kResultKey = "result";
const std::string kFetchPath = "user/quantile?type=total";
const std::string kUploadPath = "user/quantile";
const std::string kScoreType = "total";

/// Every element counts, whatever it is.
std::vector<QuantileData> bucketsOf(const Json& array) {
    std::vector<QuantileData> buckets;
    for (const Json& element : elements(array)) buckets.push_back(element.get<QuantileData>());
    return buckets;
}

std::vector<QuantileData> bucketsIn(const Json& object) {
    return bucketsOf(member(object, kBucketsKey));
}

}  // namespace

QuantileManager& QuantileManager::shared() {
    return engine::singleton<QuantileManager>();
}

std::string QuantileManager::getDataFile() {
    return engine::Files::shared().writablePath() + kFileName;
}

QuantileManager::QuantileManager() {
    loadData();
}

void QuantileManager::loadData() {
    const std::optional<engine::Bytes> bytes = engine::Files::shared().read(getDataFile());
    if (!bytes) return;
    const Json file = parseMsgPack(*bytes);
    if (file.is_null()) {
        engine::logError("Invalid quantile file");
        return;
    }
    std::ranges::copy(bucketsIn(file), std::back_inserter(_buckets));
    if (const auto time = valueOf<int64_t>(member(file, kTimeKey))) _time = *time;
}

void QuantileManager::saveData() const {
    const Json file = {{kBucketsKey, _buckets}, {kTimeKey, _time}};
    engine::Files::shared().queueWrite(getDataFile(), toMsgPack(file));
}

void QuantileManager::setDefaultConfig(const Json& config) {
    if (_time > 0 || !_buckets.empty()) return;
    _buckets = bucketsIn(config);
    saveData();
}

bool QuantileManager::freqCtrl() const {
    return isToday(static_cast<std::time_t>(_time));
}

void QuantileManager::loadQuantile(std::function<void(bool)> callback) {
    if (freqCtrl()) {
        if (callback) callback(false);
        return;
    }
    NetworkUtils::GET(kFetchPath, [callback = std::move(callback)](bool ok, const std::string& text) {
        // The manager lives as long as the engine, which delivers no reply after its end.
        shared().onBuckets(ok, text, callback);
    });
}

void QuantileManager::onBuckets(bool ok, const std::string& text, const std::function<void(bool)>& callback) {
    // A reply without buckets counts as a failed fetch: the buckets of before stay, and so does the chance
    // to fetch again today.
    std::vector<QuantileData> fetched =
        ok ? bucketsIn(member(parseJson(text), kResultKey)) : std::vector<QuantileData>();
    const bool fetchedAny = !fetched.empty();
    if (fetchedAny) {
        _buckets = std::move(fetched);
        _time = engine::Clock::shared().now();
        saveData();
    }
    if (callback) callback(fetchedAny);
}

void QuantileManager::uploadScore(int score) {
    if (_uploading) return;
    _uploading = true;
    NetworkUtils::POST(kUploadPath, Json{{"score", score}, {"type", kScoreType}},
                       [](bool, const std::string&) { shared()._uploading = false; });
}

float QuantileManager::getMyRank(int score) {
    return _buckets.empty() ? -1.0f : calculateRank(score);
}

float QuantileManager::calculateRank(int score) {
    float total = 0;
    for (const QuantileData& bucket : _buckets) total += static_cast<float>(bucket.n);

    float below = 0;
    for (size_t i = 0; i < _buckets.size(); ++i) {
        const QuantileData& bucket = _buckets[i];
        if (score >= bucket.mean) {
            below += static_cast<float>(bucket.n);
            continue;
        }
        if (i == 0) {
            // Nobody is below a score under a first mean of 0 or less.
            if (bucket.mean > 0) {
                below = static_cast<float>(bucket.n) * static_cast<float>(score) / bucket.mean;
            }
        } else {
            const QuantileData& previous = _buckets[i - 1];
            below += static_cast<float>(bucket.n) * (static_cast<float>(score) - previous.mean) /
                     (static_cast<float>(bucket.mean) - previous.mean);
        }
        break;
    }
    // Counts that add up to nothing rank nobody above anybody.
    const float rank = total > 0 ? std::max(0.0f, below / total) : 0.0f;
    _rank = std::min(rank, kTopRank);
    return _rank;
}

}  // namespace qelvar
