#pragma once

#include <nlohmann/json_fwd.hpp>

/// The value that every JSON and MessagePack record is read into. Null stands for "nothing read".
using Json = nlohmann::json;
