#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "server/Request.h"
#include "server/Session.h"

namespace server {

/// The accounts, kept in one file that holds only the digests of their tokens. A change is on disk when it
/// returns; one that cannot be written throws and changes nothing. Safe on any thread.
class Accounts {
public:
    /// A damaged file is set aside, and there are then no accounts.
    explicit Accounts(const std::string& folder);

    /// An id is never given twice.
    Session create();
    void remove(int64_t id);
    std::optional<int64_t> findByToken(const std::string& token) const;

    /// Null when there is none.
    Json data(int64_t id, const std::string& key) const;
    /// Does nothing for an account that is gone.
    void setData(int64_t id, const std::string& key, const Json& value);

private:
    struct Account {
        std::string tokenDigest;
        std::map<std::string, Json> data;

        NLOHMANN_DEFINE_TYPE_INTRUSIVE(Account, tokenDigest, data)
    };

    struct Table {
        int64_t lastId = 0;
        std::map<int64_t, Account> accounts;

        NLOHMANN_DEFINE_TYPE_INTRUSIVE(Table, lastId, accounts)
    };

    /// Needs the lock.
    void commit(Table table);

    const std::filesystem::path _file;
    mutable std::mutex _mutex;
    Table _table;
};

}  // namespace server
