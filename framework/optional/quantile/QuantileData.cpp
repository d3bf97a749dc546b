#include "framework/optional/quantile/QuantileData.h"

#include <nlohmann/json.hpp>

namespace qelvar {

void from_json(const Json& json, QuantileData& bucket) {
    bucket = {opt(json, "mean", 0), opt(json, "n", 0)};
}

void to_json(Json& json, const QuantileData& bucket) {
    json = {{"mean", bucket.mean}, {"n", bucket.n}};
}

}  // namespace qelvar
