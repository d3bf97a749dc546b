#pragma once

#include <cstdint>
#include <string>

#include "framework/util/Json.h"

/// The provider that an account is bound to. The numbers are stored.
enum class AccountType : uint32_t { Guest = 0, Facebook = 1, Apple = 2, Google = 3 };

/// The player's account with the game server.
struct AccountInfo {
    int64_t id = 0;
    /// Proves the account to the server, so it must never be logged. Empty while there is no account.
    std::string token;
    std::string name;
    /// The address of a picture.
    std::string avatar;
    AccountType type = AccountType::Guest;
    /// When it was last bound to a provider, in seconds since the epoch; 0 for never.
    int64_t ts = 0;

    void clear() { *this = {}; }
};

// The form of both the account file and the registration reply. Reading skips what is missing or mistyped.
void to_json(Json& json, const AccountInfo& info);
void from_json(const Json& json, AccountInfo& info);
