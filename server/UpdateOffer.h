#pragma once

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>

#include "server/Reply.h"

namespace server {

/// The one offer that the server makes to every player, in their language; none at first. Safe on any
/// thread.
///
/// It is kept as {"id", "buttons": [{"action", "url"}], "texts": {LANGUAGE: {"title", "msg", "buttons":
/// [TITLE, ...]}}}, and given as the game reads it: {"id", "title", "msg", "buttons": [{"title", "action",
/// "url"}]}. A language that it has no texts for gets the English ones.
class UpdateOffer {
public:
    /// Null withdraws it.
    void set(Json offer);
    /// Null when there is none.
    Json in(const std::string& language) const;

private:
    mutable std::mutex _mutex;
    Json _offer;
};

}  // namespace server
