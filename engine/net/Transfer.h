#pragma once

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Owned.h"
#include "engine/net/Http.h"
#include "engine/net/WebAddress.h"

namespace engine {

class PartialFile;

/// One request on its way through its redirects, as a libcurl handle. For engine/net/ only.
///
/// Redirects are followed here because libcurl would take our header lines along to any host.
class Transfer {
public:
    /// With a `serverOrigin`, every hop goes there; the rules for redirects still judge the address asked
    /// for.
    Transfer(HttpRequest request, HttpTimeouts timeouts, std::shared_ptr<PartialFile> file,
             const std::string& serverOrigin);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return _handle.get(); }

    /// To be called each time that libcurl is done with the handle.
    void endHop(CURLcode outcome);

    /// Until there is one, the handle is ready for a hop.
    std::optional<HttpResponse>& result() { return _result; }

private:
    void setUpHandle(HttpTimeouts timeouts);
    void prepareHop();
    void setMethod();
    void setHeaders();
    void redirect(const std::string& location);
    bool receive(std::string_view bytes);
    int status() const;
    void fail(CURLcode code, std::string text);
    void refuse(CURLcode code, const char* text);

    HttpRequest _request;
    const std::shared_ptr<PartialFile> _file;
    std::optional<WebAddress> _url;
    std::optional<WebAddress> _server;
    int _redirects = 0;
    std::string _body;
    std::optional<HttpResponse> _result;

    Owned<curl_slist, curl_slist_free_all> _headerList;
    Owned<CURL, curl_easy_cleanup> _handle{curl_easy_init()};
};

}  // namespace engine
