#pragma once

#include <string>

#include "server/Request.h"

namespace server {

inline constexpr int kOk = 200;
inline constexpr int kBadRequest = 400;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kServerError = 500;
inline constexpr int kUnavailable = 503;

struct Reply {
    int status = kOk;
    std::string body;
    /// JSON and text travel as gzip to those who ask for that.
    std::string contentType = "application/octet-stream";
    /// The connection ends after half of the body.
    bool cut = false;
};

/// Thrown while a request is handled, to answer it with an error.
struct Refusal {
    int status;
    std::string reason;
};

Reply jsonReply(const Json& value);
/// {"payload": value}
Reply payloadReply(const Json& value);
/// {}
Reply emptyReply();
/// {"error": reason}
Reply errorReply(const Refusal& refusal);

}  // namespace server
