#include "engine/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/text/PangoHandles.h"

namespace engine {
namespace {

constexpr const char* kDefaultFamily = "Noto Sans";

const FcChar8* toFcText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

/// In small letters and with hyphens. Chinese is named by region, which is how fonts know its two scripts.
std::string canonicalLanguage(std::string tag) {
    std::ranges::transform(tag, tag.begin(), [](char c) { return c == '_' ? '-' : g_ascii_tolower(c); });
    if (tag != "zh" && !tag.starts_with("zh-")) return tag;
    const auto has = [&tag](const char* part) { return tag.find(part) != std::string::npos; };
    const bool traditional = !has("-hans") && (has("-hant") || has("-tw") || has("-hk") || has("-mo"));
    return traditional ? "zh-tw" : "zh-cn";
}

/// Scripts that none of these cover still find any font of the machine that has them.
std::string fallbackFamilies(const std::string& languageTag) {
    const std::string tag = canonicalLanguage(languageTag);
    const std::string language = tag.substr(0, tag.find('-'));
    const char* region = language == "ja" ? "JP" : language == "ko" ? "KR" : tag == "zh-tw" ? "TC" : "SC";
    return std::string(kDefaultFamily) +
           ",Noto Sans Thai,Noto Sans Devanagari,Noto Sans Bengali,Noto Sans Arabic,Noto Sans Hebrew"
           ",Noto Sans CJK " +
           region;
}

Fonts::Face systemFace(std::string_view name) {
    Fonts::Face face;
    // Noto Sans is commonly installed in two weights, and a medium face has to stand out from the regular.
    for (const std::string_view ending : {"-medium", "-bold"}) {
        if (!name.ends_with(ending)) continue;
        name.remove_suffix(ending.size());
        face.weight = PANGO_WEIGHT_BOLD;
    }
    face.families = name.empty() || name == "sans-serif" ? kDefaultFamily : name;
    return face;
}

/// A configuration that holds `fonts` and nothing else, so that the machine's rules cannot swap faces or
/// change their hinting and their sizes.
FcConfig* configOf(const FcFontSet* fonts) {
    FcConfig* config = FcConfigCreate();
    FcConfigBuildFonts(config);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPatternReference(fonts->fonts[i]);
        FcFontSetAdd(FcConfigGetFonts(config, FcSetSystem), fonts->fonts[i]);
    }
    return config;
}

/// The machine's fonts, where a font of pictures such as emoji would otherwise come at its own size, whatever
/// is asked for.
FcConfig* machineConfig() {
    FcConfig* config = configOf(nullptr);
    const FcFontSet* installed = FcConfigGetFonts(nullptr, FcSetSystem);
    for (int i = 0; installed && i < installed->nfont; ++i) {
        FcPattern* font = FcPatternDuplicate(installed->fonts[i]);
        FcPatternDel(font, FC_PIXEL_SIZE);
        FcFontSetAdd(FcConfigGetFonts(config, FcSetSystem), font);
    }
    return config;
}

/// The file's face as the only member of `family`, so that no other face can be taken for it; null when the
/// file is no font.
FcPattern* queryFace(const std::string& fullPath, const std::string& family) {
    int faceCount = 0;
    FcPattern* pattern = FcFreeTypeQuery(toFcText(fullPath), 0, nullptr, &faceCount);
    if (!pattern) return nullptr;
    FcPatternDel(pattern, FC_FAMILY);
    FcPatternDel(pattern, FC_FAMILYLANG);
    FcPatternAddString(pattern, FC_FAMILY, toFcText(family));
    return pattern;
}

int weightOf(const FcPattern* face) {
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(face, FC_WEIGHT, 0, &weight);
    return FcWeightToOpenType(weight);
}

PangoContext* createContext(PangoFontMap* fontMap, const std::string& languageTag) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);

    PangoContext* context = pango_font_map_create_context(fontMap);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_language(context, pango_language_from_string(canonicalLanguage(languageTag).c_str()));
    return context;
}

}  // namespace

/// A font map and the configuration that it reads, which never changes: the map matches and sorts faces on
/// threads of its own, and changing either while they run can crash them. A new font file makes a new
/// library; layouts made before keep the old map, which lives as long as they do.
struct Fonts::Library {
    /// Takes `fonts`.
    explicit Library(FcConfig* fonts) : config(fonts) {
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap.get()), fonts);
        // The map holds a reference to its configuration that it never gives back.
        g_object_weak_ref(
            G_OBJECT(fontMap.get()),
            [](gpointer config, GObject*) { FcConfigDestroy(static_cast<FcConfig*>(config)); }, fonts);
    }

    Owned<FcConfig, FcConfigDestroy> config;
    OwnedObject<PangoFontMap> fontMap{pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)};
    OwnedObject<PangoContext> context;
};

Fonts::Fonts() : _language(Engine::shared().host().languageTag()) {}

Fonts::~Fonts() = default;

Fonts::Library& Fonts::library() {
    if (!_library) _library = std::make_unique<Library>(machineConfig());
    return *_library;
}

void Fonts::setLanguage(std::string tag) {
    _language = std::move(tag);
    // Existing layouts keep the old context, and so their measures.
    if (_library) _library->context.reset();
}

PangoContext* Fonts::context() {
    auto& context = library().context;
    if (!context) context.reset(createContext(library().fontMap.get(), _language));
    return context.get();
}

Fonts::Face Fonts::face(const std::string& name) {
    Face face = isFontFile(name) ? faceOfFile(name) : systemFace(name);
    face.families += ',' + fallbackFamilies(_language);
    return face;
}

const Fonts::Face& Fonts::faceOfFile(const std::string& path) {
    const auto [entry, isNew] = _facesByPath.try_emplace(path, systemFace(""));
    if (!isNew) return entry->second;

    const std::string family = "Asset " + std::to_string(_facesByPath.size());
    FcPattern* face = queryFace(Files::shared().fullPath(path), family);
    if (!face) {
        logError("Cannot load the font %s: it is missing or damaged", path.c_str());
        return entry->second;
    }
    entry->second = {family, weightOf(face)};
    FcConfig* fonts = configOf(FcConfigGetFonts(library().config.get(), FcSetSystem));
    FcFontSetAdd(FcConfigGetFonts(fonts, FcSetSystem), face);
    _library = std::make_unique<Library>(fonts);
    return entry->second;
}

}  // namespace engine
