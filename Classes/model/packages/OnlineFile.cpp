/*
 * Converts a file's record to and from JSON; ResourcePkg adds its version to the same object.
 */
#include "Classes/model/packages/OnlineFile.h"

#include <nlohmann/json.hpp>

void to_json(Json& json, const OnlineFile& file) {
    json = {{"resource", file.url}, {"resourceMD5", file.md5}, {"resourceSize", file.size}};
}

void from_json(const Json& json, OnlineFile& file) {
    opt_to(json, "resource", file.url);
    opt_to(json, "resourceMD5", file.md5);
    opt_to(json, "resourceSize", file.size);
}
