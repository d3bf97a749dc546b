#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/builder/core/Files.h"

namespace content {

using Words = std::vector<std::string>;

/// An element of a picture's source, of the library (docs/pictures.md) or of a challenge collection
/// (docs/challenges.md). An attribute that cannot be read as asked, or is missing and has no fallback, throws
/// a BuildError that names the file and the line.
struct Element {
    /// Also refuses tags and attributes that the format does not have.
    static Element read(const Path& file);

    bool has(const std::string& key) const { return attributes.contains(key); }
    std::string text(const std::string& key, std::optional<std::string> fallback = {}) const;
    /// Parted by spaces; none for a missing attribute.
    Words words(const std::string& key) const;
    /// "true" or "false", which a missing one is.
    bool flag(const std::string& key) const;
    double number(const std::string& key, std::optional<double> fallback = {}) const;
    double positive(const std::string& key, std::optional<double> fallback = {}) const;
    /// A whole number above 0.
    int ordinal(const std::string& key, std::optional<int> fallback = {}) const;
    /// Parted by spaces or commas: exactly `count`, or any number of them for 0.
    std::vector<double> numbers(const std::string& key, size_t count = 0) const;

    /// The first with this tag, or null.
    const Element* child(std::string_view childTag) const;

    [[noreturn]] void fail(const std::string& fault) const;

    std::string tag;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;
    /// "file:line".
    std::string origin;
};

Words splitWords(const std::string& text);

}  // namespace content
