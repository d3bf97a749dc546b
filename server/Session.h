#pragma once

#include <cstdint>
#include <string>

namespace server {

/// What a device is given when it registers.
struct Session {
    int64_t accountId = 0;
    std::string token;
};

}  // namespace server
