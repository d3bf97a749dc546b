/*
 * Reads a command line by shrinking one view, `_rest`, from the front. Words and numbers go
 * through `nextWord`, while `text` and `json` empty `_rest` at once and so come last. The view
 * owns nothing, so the line must outlive the reader.
 */
#include "tests/driver/Arguments.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "engine/io/TextValues.h"
#include "tests/driver/CommandError.h"

namespace tests {

using namespace engine;

namespace {

[[noreturn]] void expected(std::string_view what) {
    throw CommandError("expected " + std::string(what));
}

}  // namespace

std::string Arguments::word(std::string_view what) {
    const std::string_view word = nextWord();
    if (word.empty()) expected(what);
    return std::string(word);
}

double Arguments::seconds() {
    const auto seconds = parseNumber<double>(nextWord());
    if (!seconds || *seconds < 0) expected("a number of seconds, 0 or more");
    return *seconds;
}

int Arguments::finger() {
    const auto finger = parseNumber<int>(nextWord());
    if (!finger || *finger < 0) expected("a finger's number, 0 or more");
    return *finger;
}

Vec2 Arguments::point() {
    const std::optional<Vec2> point = onlyPoint();
    if (!point) expected("X and Y");
    return *point;
}

std::optional<Vec2> Arguments::onlyPoint() {
    // Reading from a copy leaves `_rest` untouched on failure, so the caller can still take the
    // same characters as text: "1 2 x" fails here at the end check.
    Arguments ahead = *this;
    const auto x = parseNumber<float>(ahead.nextWord());
    const auto y = parseNumber<float>(ahead.nextWord());
    if (!x || !y || !ahead.isAtEnd()) return std::nullopt;
    _rest = {};
    return Vec2(*x, *y);
}

std::string Arguments::text(std::string_view what) {
    if (_rest.empty()) expected(what);
    return std::string(std::exchange(_rest, {}));
}

nlohmann::json Arguments::json() {
    // With exceptions turned off, a parse error gives a discarded value. An empty rest ends that
    // way too.
    auto value = nlohmann::json::parse(std::exchange(_rest, {}), nullptr, false);
    if (value.is_discarded()) expected("JSON");
    return value;
}

bool Arguments::isAtEnd() const {
    return trimmed(_rest).empty();
}

void Arguments::expectEnd() const {
    if (!isAtEnd()) throw CommandError("unexpected \"" + std::string(_rest) + '"');
}

/// Takes one blank after the word too: any more belong to a text that follows.
std::string_view Arguments::nextWord() {
    // Both clamps cover a line that runs out. From "  tap  x" this takes "tap" and leaves " x".
    _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
    const std::string_view word = _rest.substr(0, _rest.find(' '));
    _rest.remove_prefix(std::min(word.size() + 1, _rest.size()));
    return word;
}

}  // namespace tests
