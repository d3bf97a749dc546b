#pragma once

// Ranks a score among all players': the game server publishes how the "total" score is spread, as buckets of
// a mean and a count, and the share of players below a score is found between the buckets around it. The
// buckets are fetched at most once a local day and kept in a file, so that a rank can be given offline too.
// Engine thread only.

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "framework/optional/quantile/QuantileData.h"
#include "framework/util/Json.h"

namespace qelvar {

class QuantileManager {
public:
    /// The highest rank that a score gets, however far ahead it is.
    static constexpr float kTopRank = 0.999f;

    static QuantileManager& shared();
    static std::string getDataFile();

    /// Reads the file.
    QuantileManager();

    /// Adds what the file holds to the buckets.
    void loadData();
    /// Writes the file in the background; the buckets may change again at once.
    void saveData() const;

    /// Buckets for the time before the first fetch, from config["buckets"]; nothing once there are buckets
    /// or a fetch has been made.
    void setDefaultConfig(const Json& config);
    /// Whether today's fetch has been made.
    bool freqCtrl() const;

    /// Fetches the buckets unless today's fetch has been made. The callback, which may be empty, hears true
    /// when new buckets came; on false nothing has changed.
    void loadQuantile(std::function<void(bool)> callback);
    /// Reports the player's score, unless a report is already under way.
    void uploadScore(int score);

    /// The share of players with a lower score, up to `kTopRank`; -1 when there are no buckets.
    float getMyRank(int score);
    /// `getMyRank` for at least one bucket; the rank is kept.
    float calculateRank(int score);

    const std::vector<QuantileData>& buckets() const { return _buckets; }
    float rank() const { return _rank; }
    bool isUploading() const { return _uploading; }
    /// Of the last fetch; 0 before the first.
    int64_t time() const { return _time; }

private:
    void onBuckets(bool ok, const std::string& text, const std::function<void(bool)>& callback);

    /// Ascending means are expected, and nothing sorts them.
    std::vector<QuantileData> _buckets;
    float _rank = 0;
    bool _uploading = false;
    int64_t _time = 0;
};

}  // namespace qelvar
