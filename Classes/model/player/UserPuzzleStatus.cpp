/*
 * Converts a picture's progress to and from JSON; both directions must use the same three keys.
 */
#include "Classes/model/player/UserPuzzleStatus.h"

#include <nlohmann/json.hpp>

void from_json(const Json& json, UserPuzzleStatus& status) {
    opt_to(json, "id", status.id);
    opt_to(json, "lv", status.lv);
    opt_to(json, "fin", status.fin);
}

void to_json(Json& json, const UserPuzzleStatus& status) {
    json = {{"id", status.id}, {"lv", status.lv}, {"fin", status.fin}};
}
