#include "server/Accounts.h"

#include <cstdio>

#include "server/Digests.h"
#include "server/Disk.h"

namespace server {

namespace fs = std::filesystem;

Accounts::Accounts(const std::string& folder) : _file(fs::absolute(folder) / "accounts.json") {
    std::error_code error;
    if (!fs::exists(_file, error)) return;
    try {
        _table = Json::parse(readFile(_file).value_or("")).get<Table>();
    } catch (const Json::exception&) {
        const std::string aside = _file.string() + ".damaged";
        std::fprintf(stderr, "The local server cannot read its accounts, and sets them aside as %s\n",
                     aside.c_str());
        fs::rename(_file, aside, error);
    }
}

Session Accounts::create() {
    const std::lock_guard lock(_mutex);
    Table table = _table;
    Session session{.accountId = ++table.lastId, .token = randomToken()};
    table.accounts[session.accountId] = {.tokenDigest = sha256Hex(session.token)};
    commit(std::move(table));
    return session;
}

void Accounts::remove(int64_t id) {
    const std::lock_guard lock(_mutex);
    Table table = _table;
    if (table.accounts.erase(id)) commit(std::move(table));
}

std::optional<int64_t> Accounts::findByToken(const std::string& token) const {
    const std::string digest = sha256Hex(token);
    const std::lock_guard lock(_mutex);
    for (const auto& [id, account] : _table.accounts) {
        if (account.tokenDigest == digest) return id;
    }
    return std::nullopt;
}

Json Accounts::data(int64_t id, const std::string& key) const {
    const std::lock_guard lock(_mutex);
    const auto account = _table.accounts.find(id);
    if (account == _table.accounts.end() || !account->second.data.contains(key)) return nullptr;
    return account->second.data.at(key);
}

void Accounts::setData(int64_t id, const std::string& key, const Json& value) {
    const std::lock_guard lock(_mutex);
    if (!_table.accounts.contains(id)) return;
    Table table = _table;
    table.accounts[id].data[key] = value;
    commit(std::move(table));
}

void Accounts::commit(Table table) {
    replaceFile(_file, Json(table).dump());
    _table = std::move(table);
}

}  // namespace server
