#pragma once

// The texts that the player reads. A language's table is made of "zumbra/i18n/<code>.json" and, over it,
// "i18n/<code>.json"; a file that is missing or damaged adds nothing. Engine thread only.

#include <string>
#include <unordered_map>

#include "framework/text/Language.h"

namespace qelvar {

/// Texts by key.
using StringTable = std::unordered_map<std::string, std::string>;
/// One text in several languages, by language code.
using LocalizedText = std::unordered_map<std::string, std::string>;

/// The text in the current language, or else in English, or else the key itself.
std::string L_STR(const std::string& key);

/// Reads the tables of English and of the current language afresh.
void loadStrings();
void reloadStrings();

/// Adds the framework's own texts in that language to `table`.
void loadZumbraStrings(Language language, StringTable& table);

/// From now on, "<folder>/i18n/<code>.json" is laid over the other files.
void setExtraStringTableDir(const std::string& folder);

/// For a name that ends in "_en.png", the current language's sprite frame if there is one. Otherwise `name`.
std::string getLocalizedImage(const std::string& name);

/// The current language's entry, or else the English one, or else an empty text.
std::string getLocalizedString(const LocalizedText& texts);

}  // namespace qelvar
