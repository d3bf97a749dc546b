// Reads each input as a link from outside: first as a `Url`, part by part and back to text, then as the game
// takes a link that opens it, once the home screen is up.

#include <cstdint>
#include <sstream>
#include <string>

#include "Classes/online/DeeplinkHelper.h"
#include "Classes/online/Url.h"
#include "tests/fuzz/support/FuzzEngine.h"

namespace {

void readParts(const std::string& text) {
    try {
        const Url url(text);
        url.parse_url();
        std::ostringstream debugForm;
        url.output(debugForm);
        Url rebuilt;
        rebuilt.scheme(url.scheme())
            .host(url.host(), url.ip_version())
            .port(url.port())
            .fragment(url.fragment());
        (void)rebuilt.str();
    } catch (const Url::parse_error&) {
    } catch (const Url::build_error&) {
    }
}

/// Opens the link, and lets whatever it started come back in the next frame.
void openAsLink(const std::string& text) {
    static const bool ready = [] {
        fuzz::FuzzEngine::shared();
        DeeplinkHelper::openPendingUrl();
        return true;
    }();
    (void)ready;
    DeeplinkHelper::open(text);
    fuzz::FuzzEngine::shared().runFrame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    readParts(text);
    openAsLink(text);
    return 0;
}
