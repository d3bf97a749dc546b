/*
 * Splits an address with libcurl's parser into scheme, host, port, path and query, and joins them
 * again in `text`. `fromText` and `follow` both go through `parse`, whose normal forms let
 * `hasOriginOf` compare plain strings. A user name, password or fragment is not kept.
 */
#include "engine/net/WebAddress.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>

#include "engine/core/Owned.h"

namespace engine {
namespace {

/// Empty for a part that is missing.
std::string partOf(CURLU* url, CURLUPart which, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK) return {};
    std::string part = text;
    curl_free(text);
    return part;
}

}  // namespace

std::optional<WebAddress> WebAddress::fromText(const std::string& text) {
    return parse(text, nullptr);
}

std::optional<WebAddress> WebAddress::follow(const std::string& link) const {
    return parse(link, this);
}

std::optional<WebAddress> WebAddress::parse(const std::string& text, const WebAddress* base) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    if (base) curl_url_set(parsed.get(), CURLUPART_URL, base->text().c_str(), 0);
    // A link is resolved together with its dots: "../d" from "/a/b/c" gives "/a/d". An address
    // without a base keeps its path as written.
    const unsigned flags = base ? 0 : CURLU_PATH_AS_IS;
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), flags) != CURLUE_OK) return std::nullopt;

    WebAddress url;
    url._scheme = partOf(parsed.get(), CURLUPART_SCHEME);
    if (url._scheme != "http" && url._scheme != "https") return std::nullopt;
    url._host = partOf(parsed.get(), CURLUPART_HOST);
    std::ranges::transform(url._host, url._host.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    // Port 443 of an https address is left out, so that it has the same origin as one without a
    // port.
    url._port = partOf(parsed.get(), CURLUPART_PORT, CURLU_NO_DEFAULT_PORT);
    url._pathAndQuery = partOf(parsed.get(), CURLUPART_PATH);
    if (const std::string query = partOf(parsed.get(), CURLUPART_QUERY); !query.empty()) {
        url._pathAndQuery += '?' + query;
    }
    return url;
}

WebAddress WebAddress::atOriginOf(const WebAddress& other) const {
    WebAddress moved = other;
    moved._pathAndQuery = _pathAndQuery;
    return moved;
}

bool WebAddress::hasOriginOf(const WebAddress& other) const {
    return _scheme == other._scheme && _host == other._host && _port == other._port;
}

bool WebAddress::isLoopback() const {
    if (in_addr address{}; inet_pton(AF_INET, _host.c_str(), &address) == 1) {
        // The first byte decides, in host order: 0x7F000001 shifted right by 24 bits gives 127.
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return _host == "localhost" || _host.ends_with(".localhost") || _host == "[::1]";
}

std::string WebAddress::text() const {
    return _scheme + "://" + _host + (_port.empty() ? "" : ':' + _port) + _pathAndQuery;
}

}  // namespace engine
