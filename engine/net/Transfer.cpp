/*
 * Takes one request from its checks to an answer or an error, hop by hop on a single libcurl
 * handle. The constructor either prepares the first hop or sets `_result` at once. While a hop
 * runs, `receive` collects its body; `endHop` then sets `_result` or lets `redirect` prepare the
 * next hop on the same handle, which must be out of the multi handle by then. `_url` stays the
 * address asked for, even when `_server` takes the traffic.
 */
#include "engine/net/Transfer.h"

#include <strings.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/PartialFile.h"

namespace engine {
namespace {

constexpr int kMaxRedirects = 10;
/// Of a body that is kept in memory, after unpacking: a few kilobytes of gzip can hold gigabytes.
constexpr size_t kMaxBodyBytes = 64 << 20;

bool isWellFormed(const std::string& line) {
    const size_t colon = line.find(':');
    // The length is given because the NUL would otherwise end the set. A line break would begin
    // another header, and a NUL would cut the line short in `c_str()`.
    return colon != 0 && colon != line.npos && line.find_first_of(std::string_view("\r\n\0", 3)) == line.npos;
}

/// The prefix of a whole name ends in its colon.
bool startsWith(const std::string& line, std::string_view prefix) {
    return strncasecmp(line.c_str(), prefix.data(), prefix.size()) == 0;
}

bool describesBody(const std::string& line) {
    return startsWith(line, "Content-");
}

// Every other header counts, whatever its name, so a caller's own ones are dropped too when a
// redirect leaves the origin.
bool mayHoldSecret(const std::string& line) {
    return !describesBody(line) && !startsWith(line, "Accept-Encoding:");
}

/// To libcurl "Name:" means leaving the line out, and "Name;" a line with no value.
std::string inCurlForm(const std::string& line) {
    const size_t colon = line.find(':');
    return line.find_first_not_of(" \t", colon + 1) == line.npos ? line.substr(0, colon) + ';' : line;
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

Transfer::Transfer(HttpRequest request, HttpTimeouts timeouts, std::shared_ptr<PartialFile> file,
                   const std::string& serverOrigin)
    : _request(std::move(request)),
      _file(std::move(file)),
      _url(WebAddress::fromText(_request.url)),
      _server(WebAddress::fromText(serverOrigin)) {
    if (!_url) {
        refuse(CURLE_URL_MALFORMAT, "the address is not an http or https one");
    } else if (!_server && !serverOrigin.empty()) {
        refuse(CURLE_URL_MALFORMAT, "the server's origin is not an http or https one");
    } else if (!std::ranges::all_of(_request.headers, isWellFormed)) {
        refuse(CURLE_BAD_FUNCTION_ARGUMENT, "a header line is malformed");
    } else if (_file && _file->error()) {
        fail(CURLE_WRITE_ERROR, _file->error().message());
    } else {
        setUpHandle(timeouts);
        prepareHop();
    }
}

void Transfer::setUpHandle(HttpTimeouts timeouts) {
    curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a transfer waits for its name look-up, and all others wait with it.
    curl_easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle(), CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(handle(), CURLOPT_ACCEPT_ENCODING, "gzip");
    curl_easy_setopt(handle(), CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeouts.connect.count()));
    curl_easy_setopt(handle(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Less than a byte a second for this long ends the transfer. There is no limit on the whole,
    // so a large download may take its time while bytes arrive.
    curl_easy_setopt(handle(), CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeouts.read.count()));

    const curl_write_callback write = [](char* bytes, size_t, size_t count, void* self) -> size_t {
        return static_cast<Transfer*>(self)->receive({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
    };
    curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this);
}

void Transfer::prepareHop() {
    const WebAddress url = _server ? _url->atOriginOf(*_server) : *_url;
    curl_easy_setopt(handle(), CURLOPT_URL, url.text().c_str());
    // An empty string turns proxies off, even one named in the environment; null leaves the choice
    // to libcurl.
    curl_easy_setopt(handle(), CURLOPT_PROXY, url.isLoopback() ? "" : nullptr);
    // An idle connection occupies one of a local server's few threads, and a new one costs nothing.
    curl_easy_setopt(handle(), CURLOPT_FORBID_REUSE, static_cast<long>(url.isLoopback()));
    setMethod();
    setHeaders();
    _body.clear();
}

void Transfer::setMethod() {
    if (_request.method == HttpMethod::Post) {
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(_request.body.size()));
        // libcurl keeps this pointer and does not copy, so `_request.body` must stay unchanged
        // during the hop. The size set before it lets the body hold NUL bytes.
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDS, _request.body.data());
    } else {
        curl_easy_setopt(handle(), CURLOPT_HTTPGET, 1L);
    }
    // Set on every hop, or the name POST would stick after a redirect has turned the request into
    // a GET.
    curl_easy_setopt(handle(), CURLOPT_CUSTOMREQUEST, methodName(_request.method));
}

void Transfer::setHeaders() {
    curl_slist* list = nullptr;
    for (const std::string& line : _request.headers) list = curl_slist_append(list, inCurlForm(line).c_str());
    // These stop libcurl's own lines of the same names, and leave the caller's alone.
    for (const char* name : {"Accept:", "Content-Type:", "Expect:"}) list = curl_slist_append(list, name);
    curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, list);
    // libcurl reads the list during the transfer, so the old one is freed only once the new one is
    // in place.
    _headerList.reset(list);
}

bool Transfer::receive(std::string_view bytes) {
    // Only the body of a 200 goes to the file; an error page or a redirect's text stays in memory,
    // under the limit.
    if (_file && status() == 200) return _file->append(asBytes(bytes));
    if (_body.size() + bytes.size() > kMaxBodyBytes) {
        fail(CURLE_FILESIZE_EXCEEDED, "the answer is too large");
        return false;
    }
    _body += bytes;
    return true;
}

void Transfer::endHop(CURLcode outcome) {
    // `receive` may have given a more exact reason than the write error that libcurl makes of it.
    if (_result) return;
    curl_header* location = nullptr;
    if (outcome != CURLE_OK) {
        fail(outcome, curl_easy_strerror(outcome));
    } else if (isRedirect(status()) &&
               curl_easy_header(handle(), "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK) {
        redirect(location->value);
    } else if (_file && status() == 200 && !_file->sync()) {
        fail(CURLE_WRITE_ERROR, _file->error().message());
    } else {
        // A status such as 404 also counts as completed, and so does a redirect without a
        // Location.
        _result = {.completed = true, .status = status(), .body = std::move(_body)};
    }
}

void Transfer::redirect(const std::string& location) {
    // The tenth redirect is followed, the eleventh fails.
    if (++_redirects > kMaxRedirects) return fail(CURLE_TOO_MANY_REDIRECTS, "too many redirects");
    std::optional<WebAddress> next = _url->follow(location);
    if (!next) return fail(CURLE_UNSUPPORTED_PROTOCOL, "redirected to an address that is not http or https");
    // A server that stands in for an origin knows only its own name.
    if (_server && next->hasOriginOf(*_server)) next = next->atOriginOf(*_url);
    if (_url->isSecure() && !next->isSecure()) {
        return fail(CURLE_UNSUPPORTED_PROTOCOL, "redirected from https to http");
    }

    // Compared with the address before this hop. Lines erased once stay away, even if a later hop
    // returns to the first origin.
    if (!next->hasOriginOf(*_url)) std::erase_if(_request.headers, mayHoldSecret);
    // 303 turns any method into GET, 301 and 302 only POST; 307 and 308 repeat the request as it
    // was.
    if (status() == 303 || (status() < 303 && _request.method == HttpMethod::Post)) {
        _request.method = HttpMethod::Get;
        std::erase_if(_request.headers, describesBody);
    }
    _url = std::move(next);
    prepareHop();
}

int Transfer::status() const {
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

void Transfer::fail(CURLcode code, std::string text) {
    _result = {.errorCode = code, .errorText = std::move(text)};
}

void Transfer::refuse(CURLcode code, const char* text) {
    // A query may hold a secret.
    logError("Cannot ask for \"%s\": %s", _request.url.substr(0, _request.url.find('?')).c_str(), text);
    fail(code, text);
}

}  // namespace engine
