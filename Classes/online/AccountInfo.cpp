/*
 * Converts the account to and from JSON under the same six keys, for the file and the server
 * alike.
 */
#include "Classes/online/AccountInfo.h"

#include <nlohmann/json.hpp>

void to_json(Json& json, const AccountInfo& info) {
    json = {{"id", info.id},         {"token", info.token}, {"name", info.name},
            {"avatar", info.avatar}, {"type", info.type},   {"ts", info.ts}};
}

void from_json(const Json& json, AccountInfo& info) {
    opt_to(json, "id", info.id);
    opt_to(json, "token", info.token);
    opt_to(json, "name", info.name);
    opt_to(json, "avatar", info.avatar);
    // Goes through a number, with the current provider as the fallback.
    info.type = static_cast<AccountType>(opt(json, "type", static_cast<int64_t>(info.type)));
    opt_to(json, "ts", info.ts);
}
