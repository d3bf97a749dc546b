#pragma once

// Redeems bonus tokens, which the game server exchanges once for rewards. The server says what a token is
// worth, the caller grants the rewards, and then the token is kept as consumed, in a file on the device and
// on the server, so that the device never redeems it again. Engine thread only.

#include <functional>
#include <set>
#include <string>

#include "framework/util/Json.h"

namespace qelvar {

class BonusManager {
public:
    /// Hears whether the server offers the token and, when it does, its rewards, unread; otherwise the JSON
    /// text "". Returns whether it granted them, which consumes the token.
    using RedeemCallback = std::function<bool(bool ok, const Json& rewards)>;

    static BonusManager& shared();
    static std::string getDataFile();

    /// Reads the file.
    BonusManager();

    /// Adds the tokens of the file to those consumed.
    void loadConsumedTokens();
    /// A failure to write is ignored: the tokens in memory stay right for this run.
    void saveConsumedTokens() const;

    bool isTokenConsumed(const std::string& token) const;

    /// Asks the server what the token is worth, and lets the callback grant it. A consumed token is refused
    /// at once. Nothing happens for a token that cannot be a path segment (see `canBeSegment`) or an empty
    /// callback, and nothing when the server cannot be asked, or answers with something else than an object.
    void redeemToken(const std::string& token, RedeemCallback callback);
    /// Keeps the token as consumed, here at once and then on the server, which is told once (unless the token
    /// cannot be a path segment).
    void consumeToken(const std::string& token);

private:
    void onOffer(const std::string& token, const RedeemCallback& callback, bool ok, const std::string& text);

    /// In ascending byte order.
    std::set<std::string> _consumed;
};

}  // namespace qelvar
