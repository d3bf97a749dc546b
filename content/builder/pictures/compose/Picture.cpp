/*
 * Reads a picture's source and builds all of it in the constructor. The kinds come first, because
 * the scenery must not look like them; the scenery's footprints then go into the hiding of
 * objects, and the drawing order needs both scenery and places. After that, `itemsOf` only selects
 * items and sorts them by the z that they were given.
 */
#include "content/builder/pictures/compose/Picture.h"

#include "content/builder/core/BuildError.h"
#include "content/builder/pictures/compose/Hiding.h"
#include "content/builder/pictures/compose/Ordering.h"
#include "content/builder/pictures/compose/Scenery.h"
#include "content/builder/strings/Phrases.h"

namespace content {
namespace {

constexpr double kUsualKindSize = 52;

Translations readNames(const Element& owner) {
    const Element* name = owner.child("name");
    if (!name) owner.fail('<' + owner.tag + "> needs a <name> in every language");
    Translations names;
    for (const std::string language : kLanguages) {
        names[language] = name->text(language);
        if (name->words(language).empty()) name->fail("the name in \"" + language + "\" is empty");
    }
    // Errors about the text are raised again through the <name>, so that they are reported against
    // that element.
    try {
        return shownTexts(std::move(names));
    } catch (const std::runtime_error& error) {
        name->fail(std::string("the name ") + error.what());
    }
}

Translations namesOfKind(const Element& thing, const ObjectSet& objects) {
    if (thing.child("name")) return readNames(thing);
    // A thing without a <name> takes the names of the object in its "draw", or else of that in its
    // "name".
    return blaming(thing.origin, [&] { return objects.shownNames(thing.text("draw", thing.text("name"))); });
}

Kind readKind(Picture& picture, const Element& find, const std::string& name) {
    Kind kind{.source = &find, .variant = picture.library.sought(name, find)};
    kind.look = &picture.looks.hidden(kind.variant, find.positive("size", kUsualKindSize));
    kind.names = namesOfKind(*kind.variant.thing, picture.library.objects());
    if (find.has("animated"))
        kind.loop = Motion::read(picture.library.motion(find.text("animated"), find), 0);
    // A kind without "rounds" is sought in round 0 only.
    for (const double round : find.has("rounds") ? find.numbers("rounds") : std::vector{0.0}) {
        // Checked before the cast, whose type cannot hold a negative number.
        if (round < 0 || round >= kPlacesOfRound.size()) find.fail("the rounds are 0, 1 and 2");
        kind.rounds.insert(static_cast<size_t>(round));
    }
    return kind;
}

}  // namespace

Picture::Picture(const Sources& sources, const Path& file)
    : source(Element::read(file)),
      id(source.ordinal("id")),
      random(static_cast<uint64_t>(source.positive("seed", id))),
      names(readNames(source)),
      library(sources, source),
      looks(library) {
    for (const Element& find : source.children) {
        if (find.tag != "find") continue;
        for (const std::string& name : splitWords(find.text("what")))
            kinds.push_back(readKind(*this, find, name));
    }
    const Footprints footprints = arrangeScenery(*this);
    hideObjects(*this, footprints);
    assignDrawingOrder(*this);
}

std::vector<const Item*> Picture::itemsOf(std::optional<size_t> round) const {
    std::vector<const Item*> items;
    for (const Item& item : scenery) items.push_back(&item);
    for (const Place& place : places) {
        // An empty `round` equals no place's round, so that only scenery is left.
        if (place.round == round) items.push_back(&place);
    }
    std::ranges::stable_sort(items, {}, &Item::z);
    return items;
}

}  // namespace content
