#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/storage/BaseDbHelper.h"
#include "framework/util/Json.h"

namespace qelvar {

/// The file behind `UserProperty`, with a copy of its rows in memory. A write is stored wholly, in both, or
/// gives false and changes neither.
class UserPropertyDB final : public BaseDbHelper {
public:
    UserPropertyDB();
    ~UserPropertyDB() override;

    void loadProperties();
    /// Null while there is no row.
    const Json& cache() const { return *_cache; }

    /// True also when the file cannot tell, so that nobody puts a default over a value that is out of reach.
    bool isKeyExist(const std::string& key);

    /// 0 also for a number that `int` cannot hold.
    int getIntValue(const std::string& key);
    int64_t getInt64Value(const std::string& key);
    bool setIntValue(const std::string& key, int64_t value);
    bool addIntValue(const std::string& key, int amount);
    bool updateIntValues(const std::map<std::string, int>& values);

    /// Always asks the file.
    std::string queryString(const std::string& key);
    std::string getStringValue(const std::string& key);
    bool setStringValue(const std::string& key, const std::string& value);
    bool updateStringValues(const std::map<std::string, std::string>& values);

    void clearData();

private:
    void createTables() override;
    void updateTables(int) override {}

    void cacheRows(Cursor& rows);
    /// Reads the key's row, in case the first load missed it.
    void loadIfMissing(const std::string& key);

    template <class Value>
    bool write(const std::map<std::string, Value>& values, const char* insertSql, const char* updateSql);

    /// Holds a key only if the file has a row for it.
    const std::unique_ptr<Json> _cache;
};

}  // namespace qelvar
