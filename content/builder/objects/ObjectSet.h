#pragma once

#include <memory>
#include <string>

#include "content/builder/core/Files.h"
#include "content/builder/core/Languages.h"

namespace content {

/// Some thousands of square drawings of things, known by names such as "red-apple", and what each is
/// called in the game's languages. The packages are read when first needed. Safe to use from any thread.
/// An unknown object throws.
class ObjectSet {
public:
    /// `packages` is npm's folder.
    explicit ObjectSet(const Path& packages);
    ~ObjectSet();

    /// The drawing as an SVG <symbol>. The ids within it start with its own, so that it clashes with nothing.
    std::string symbol(const std::string& object, const std::string& id) const;

    /// As in a dictionary, so mostly without a capital. Throws for an object that a language has no word for.
    Translations names(const std::string& object) const;
    /// As the game shows them, on their own like a sentence: the same with a capital first letter, and with
    /// the line breaks of a name (see `shownName`).
    Translations shownNames(const std::string& object) const;

private:
    struct Tables;

    /// Some objects go by several names.
    std::string mainName(const std::string& object) const;

    std::unique_ptr<const Tables> _tables;
};

}  // namespace content
