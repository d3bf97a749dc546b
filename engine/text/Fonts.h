#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

struct _PangoContext;

namespace engine {

/// Finds the faces behind font names.
///
/// A name that ends in ".ttf" is the path of an asset. Any other names a family of the machine, in bold if it
/// ends in "-medium" or "-bold"; the empty name and "sans-serif" stand for Noto Sans. What a face lacks comes
/// from the machine's Noto fonts, in the nearest weight. The machine's own font settings play no part.
class Fonts : public Service<Fonts> {
public:
    struct Face {
        /// Separated by commas, the first choice first.
        std::string families;
        /// 400 is regular, 700 bold.
        int weight = 400;
    };

    Fonts();
    ~Fonts();

    static bool isFontFile(std::string_view name) { return name.ends_with(".ttf"); }

    /// The language of the texts, such as "ja", "zh_TW" or "zh-Hant"; at first the host's. It chooses the
    /// regional forms of Han characters in all text that is laid out from now on.
    void setLanguage(std::string tag);

    /// A font file that cannot be read is logged once, and gives the default face.
    Face face(const std::string& name);

    /// For `TextLayout`. Its measures are in points, and the same at every pixel scale. Ask for the faces of
    /// a text first: a font file that is new gives a new context, since one in use never changes.
    _PangoContext* context();

private:
    struct Library;

    /// Made on first use: it reads the list of the machine's fonts.
    Library& library();
    const Face& faceOfFile(const std::string& path);

    std::string _language;
    std::unique_ptr<Library> _library;
    std::map<std::string, Face> _facesByPath;
};

}  // namespace engine
