#pragma once

#include <set>

#include "content/builder/Sources.h"
#include "content/builder/pictures/source/Element.h"

namespace content {

/// One look of a thing, or a scene.
struct Variant {
    /// "cottage:2"; the first has the bare name.
    std::string name() const;

    /// A <thing> or a <scene>, in the library.
    const Element* thing = nullptr;
    size_t index = 0;
};

/// The things, scenes, sets, materials and motions that one picture can name: its own, and those in
/// pictures/library/. Each prop is a thing too. `user` is the element to blame for a name that is unknown.
class Library {
public:
    Library(const Sources& sources, const Element& picture);

    const Element& material(const std::string& name, const Element& user) const;
    const Element& motion(const std::string& name, const Element& user) const;
    /// The names of the materials that have one of these names, or say that they are one of them.
    std::set<std::string> materialsAmong(const Words& names, const Element& user) const;

    /// All that the names stand for: "cottage" for each of its variants, "cottage:2" for one, a set for its
    /// members. Every name has about the same number of entries, so that a random one is a fair choice.
    /// `nesting` counts the sets that have led here.
    std::vector<Variant> choices(const Words& names, const Element& user, int nesting = 0) const;
    /// A thing, or else an object of the object set, which needs no entry to be sought.
    Variant sought(const std::string& name, const Element& user);

    /// The SVG of a thing's variant.
    std::string drawing(const Variant& variant) const;
    /// Words for what it shows. Two things that share one could be taken for each other.
    std::set<std::string> likenesses(const Variant& variant) const;

    const ObjectSet& objects() const { return _sources.objects; }

private:
    using Table = std::map<std::string, Element>;

    void define(const Element& root, bool mayReplace);
    void enter(Table& table, Element definition, bool mayReplace);
    std::vector<Variant> variantsOf(const std::string& name, const Element& user, int nesting = 0) const;
    std::string withParts(std::string svg, const Element& thing) const;

    const Sources& _sources;
    /// By the file's name without folder and extension.
    std::map<std::string, Path> _props;
    /// With the scenes and sets.
    Table _things;
    Table _materials;
    Table _motions;
    std::vector<Words> _lookAlikes;
};

}  // namespace content
