/*
 * Chooses between the game's font files and the system's fonts for each kind of text. One shared
 * switch and the current language decide together, and both are read anew at each request, so a
 * name that was returned earlier does not change with them.
 */
#include "Classes/app/AppFonts.h"

#include "Classes/ui/NumberFont.h"
#include "engine/core/Singleton.h"
#include "framework/AppHooks.h"
#include "framework/text/Language.h"

namespace {

constexpr char kRegularFontFile[] = "fonts/Nunito-Bold.ttf";
/// Numbers are set in the bold face.
constexpr const char* kBoldFontFile = kNumberFont;

struct FontSwitch {
    bool allowsFontFiles = true;
};

}  // namespace

void disableTTF() {
    engine::singleton<FontSwitch>().allowsFontFiles = false;
}

void enableTTF() {
    engine::singleton<FontSwitch>().allowsFontFiles = true;
}

bool shouldUseTTF() {
    // Both must hold: turning the switch back on does not bring the font files to a language that
    // Nunito does not support.
    return engine::singleton<FontSwitch>().allowsFontFiles && qelvar::isSupportedByNunito(qelvar::getLang());
}

std::string defaultFontName() {
    return shouldUseTTF() ? kRegularFontFile : defaultSystemFont();
}

std::string defaultBoldFontName() {
    return shouldUseTTF() ? kBoldFontFile : defaultSystemBoldFont();
}

std::string defaultSystemFont() {
    return kSystemFontName;
}

std::string defaultSystemBoldFont() {
    return kSystemBoldFontName;
}

// The game has no light face.

std::string defaultLightFontName() {
    // Goes through the regular choice, so it follows the switch and the language too.
    return defaultFontName();
}

std::string defaultSystemLightFont() {
    return defaultSystemFont();
}
