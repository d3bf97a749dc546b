/*
 * Reads a collection's XML file into items and challenges, and fails at the element concerned when
 * something is missing or unknown. The const members are set first, in the order of their
 * declaration, which matters because `folder` is made from `name`, and the ids and texts from
 * `source`. The body then reads all items before the first challenge, wherever they stand in the
 * file. Challenges keep pointers into `source` and `items`, so both must stay unchanged for as
 * long as the challenges are used.
 */
#include "content/builder/challenges/Collection.h"

#include "content/builder/pictures/source/Shape.h"
#include "content/builder/strings/Phrases.h"

namespace content {
namespace {

Translations readTranslations(const Element& owner, std::string_view tag) {
    const Element* texts = owner.child(tag);
    if (!texts) owner.fail('<' + owner.tag + "> needs a <" + std::string(tag) + "> in every language");
    Translations translations;
    for (const std::string language : kLanguages) {
        translations[language] = texts->text(language);
        if (texts->words(language).empty()) texts->fail("the text in \"" + language + "\" is empty");
    }
    try {
        return shownTexts(std::move(translations));
    } catch (const std::runtime_error& error) {
        // The error from shownTexts does not say which element it is about, so it is raised again
        // through the one that holds the texts.
        texts->fail(std::string("the text ") + error.what());
    }
}

/// The description is given the two numbers in this order, and each language may place them as it likes.
void checkDescriptions(const Element& owner, const Translations& descriptions) {
    for (const auto& [language, text] : descriptions) {
        // Both must occur, but in either order: "In %2$d seconds, find %1$d" passes.
        if (text.find("%1$d") == text.npos || text.find("%2$d") == text.npos)
            owner.child("desc")->fail("the text in \"" + language + "\" needs %1$d and %2$d");
    }
}

}  // namespace

Collection::Collection(const Path& file)
    : source(Element::read(file)),
      name(file.stem().string()),
      folder(file.parent_path() / name),
      id(source.ordinal("id")),
      build(source.ordinal("build", 1)),
      isBuiltIn(source.flag("builtIn")),
      names(readTranslations(source, "name")),
      descriptions(readTranslations(source, "desc")) {
    if (source.tag != "collection") source.fail("a collection's root is <collection>");
    checkDescriptions(source, descriptions);
    for (const Element& item : source.children) {
        if (item.tag != "item") continue;
        const std::string object = item.text("what");
        items.push_back({&item, object, name + '/' + object, item.text("motion"), item.text("sound")});
    }
    // Only now that the items stay where they are may the challenges point at them.
    for (const Element& element : source.children) {
        if (element.tag != "challenge") continue;
        Challenge challenge{.source = &element,
                            .id = element.ordinal("id"),
                            .picture = element.text("picture"),
                            .around = readPoint(element, "around"),
                            .count = element.ordinal("count"),
                            .seconds = element.ordinal("seconds")};
        for (const std::string& object : element.words("items")) {
            // A challenge lists items by their object alone, "teddy-bear" and not
            // "toys/teddy-bear", so it can only name those of its own collection.
            const auto item = std::ranges::find(items, object, &ChallengeItem::object);
            if (item == items.end()) element.fail("the collection has no <item> \"" + object + '"');
            challenge.items.push_back(&*item);
        }
        if (challenge.items.empty()) element.fail("a challenge needs items");
        challenges.push_back(std::move(challenge));
    }
    if (challenges.empty()) source.fail("a collection needs a <challenge>");
}

}  // namespace content
