#pragma once

#include <string>

/// Where links from outside come in. See `DeeplinkHelperImpl`; the results only inform.
class DeeplinkHelper {
public:
    DeeplinkHelper() = delete;

    static bool open(const std::string& url);
    /// For the home screen, once it greets the player: opens the link that waited for it.
    static bool openPendingUrl();
};
