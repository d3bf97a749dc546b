#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

/// Where a running copy of the game hears of links that are opened later, as the platform hands a link to an
/// app that is already running. It is a named pipe in the data folder, which only its owner may reach; a
/// link travels on it as one line.
class LinkInbox {
public:
    /// Hands the link to the copy of the game that reads this data folder. False when none is running.
    /// Throws `std::runtime_error`, with a message for the user, for a link that cannot travel as one line.
    static bool send(const std::string& dataFolder, const std::string& link);

    /// Without a pipe, as on a file system that has none, it stays empty.
    explicit LinkInbox(const std::string& dataFolder);
    ~LinkInbox();
    LinkInbox(const LinkInbox&) = delete;
    LinkInbox& operator=(const LinkInbox&) = delete;

    /// The links that have come whole since the last call, oldest first. Never waits.
    std::vector<std::string> take();

private:
    int _reader = -1;
    /// Held open so that the pipe does not end when a sender leaves.
    int _writer = -1;
    std::string _partial;
};

}  // namespace desktop
