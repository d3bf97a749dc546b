#pragma once

#include <string>
#include <unordered_set>

/// Redeems the bonus tokens that links carry. The game server says what a token is worth; coins and hints
/// are offered in a dialog for the player to claim, a level reward raises the progress cursor at once. Every
/// token used on this device is kept in a file, so that a link opened again only says it was claimed, without
/// asking the server. Engine thread only.
class BonusHandler {
public:
    static BonusHandler& shared();

    BonusHandler();

    /// Does nothing for an empty token, or for "." or "..", which cannot stand for one path segment.
    void redeemToken(const std::string& token);
    /// Keeps the token as used, and tells the server.
    void consumeToken(const std::string& token);
    bool isTokenConsumed(const std::string& token) const;

    static std::string getDataFile();
    void loadConsumedTokens();
    /// A failure to write is ignored: the tokens in memory stay right for this run.
    void saveConsumedTokens() const;

private:
    void onReply(const std::string& token, bool ok, const std::string& text);

    std::unordered_set<std::string> _consumed;
};
