#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace tests {

/// Reads a command line from left to right. What is missing or malformed throws a `CommandError`.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line) {}

    std::string word(std::string_view what);
    double seconds();
    int finger();
    engine::Vec2 point();

    /// The point, when that is all that is left; otherwise nothing is read.
    std::optional<engine::Vec2> onlyPoint();

    // These take the rest of the line.
    std::string text(std::string_view what);
    nlohmann::json json();

    bool isAtEnd() const;
    void expectEnd() const;

private:
    std::string_view nextWord();

    std::string_view _rest;
};

}  // namespace tests
