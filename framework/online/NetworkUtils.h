#pragma once

// The client of the game server and, through the raw POST and the upload, of other services. Every request
// ends in one call of its callback, later and on the engine thread. Safe on any thread.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/net/Http.h"
#include "framework/util/Json.h"

namespace qelvar {

/// `ok` means status 200, and `text` is the body whatever the status. When no reply came, it is the reason
/// for a request to the game server, and empty for any other. The callback may be empty.
using ReplyCallback = std::function<void(bool ok, const std::string& text)>;
/// Names and values.
using HeaderMap = std::map<std::string, std::string>;

/// A request for a path below `kBaseUrl`, which names the client and its account; nothing when the build has
/// no game server. Should the server reject the account's token, the account is signed out before the
/// callback runs.
std::optional<engine::HttpRequest> createRequest(const std::string& path, const HeaderMap& extraHeaders,
                                                 ReplyCallback callback);

class NetworkUtils {
public:
    struct MultipartFile {
        std::string fieldName;
        std::string path;
    };

    NetworkUtils() = delete;

    // ---- The game server. An empty body, and JSON that is null, {} or [], is left out.

    static void GET(const std::string& path, ReplyCallback callback);
    static void GET(const std::string& path, const HeaderMap& extraHeaders, ReplyCallback callback);
    static void POST(const std::string& path, const std::string& body, ReplyCallback callback);
    static void POST(const std::string& path, const engine::Bytes& body, ReplyCallback callback);
    static void POST(const std::string& path, const Json& body, ReplyCallback callback);
    static void DELETE(const std::string& path, ReplyCallback callback);

    // ---- Any address. Nothing about the client or its account goes along.

    /// With no data, the header lines are left out too.
    static void POST(const std::string& url, const std::vector<std::string>& headerLines, const char* data,
                     int32_t size, ReplyCallback callback);
    /// A multipart form of one file and text fields. A file that cannot be read goes as an empty one.
    static void UPLOAD(const std::string& url, const MultipartFile& file,
                       const std::map<std::string, std::string>& fields, ReplyCallback callback);
};

}  // namespace qelvar
