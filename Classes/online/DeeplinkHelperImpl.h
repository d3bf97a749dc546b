#pragma once

#include <string>

/// Opens the links that reach the game from outside. The only kind it acts on carries a bonus token: the
/// second field of its path is "b" and the third is the token; any scheme and host will do. Other links, and
/// those that cannot be read, are dropped without a word. Until the home screen is up, the last link that
/// came is held for it. Engine thread only.
class DeeplinkHelperImpl {
public:
    static DeeplinkHelperImpl& shared();

    /// True when it handed a token on. While links are held, it keeps this one in place of any earlier.
    bool open(const std::string& url);
    /// From now on links are opened as they come. True when one was held, token or not.
    bool openPendingUrl();
    void handleToken(const std::string& token);

private:
    bool _ready = false;
    std::string _pendingUrl;
};
