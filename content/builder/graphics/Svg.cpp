/*
 * Parses an SVG text with librsvg and draws it with Cairo. The constructor checks the references,
 * embeds the objects that the text uses, and then parses the result and reads its size; drawing
 * and rendering rely on that size being positive.
 */
#include "content/builder/graphics/Svg.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <cmath>

#include "content/builder/core/BuildError.h"
#include "content/builder/graphics/Encoding.h"
#include "content/builder/graphics/SvgText.h"

namespace content {
namespace {

constexpr std::string_view kObjectScheme = "noto:";

[[noreturn]] void throwAndFree(GError* error) {
    // The exception copies the message, which is freed with the error.
    const std::runtime_error exception(error->message);
    g_error_free(error);
    throw exception;
}

/// The renderer would leave out, without a word, what it cannot find.
void checkReferences(std::string_view text) {
    const std::set<std::string_view> ids = valuesAfter(text, "id=");
    for (const char* opening : {"href=", "url("}) {
        for (const std::string_view target : valuesAfter(text, opening)) {
            // A `drawing:` target is rejected here, so `withBorrowed` has to run on the text
            // first.
            const bool isKnown = target.starts_with('#')
                                     ? ids.contains(target.substr(1))
                                     : target.starts_with(kObjectScheme) || target.starts_with("data:");
            if (!isKnown) throw std::runtime_error('"' + std::string(target) + "\" is not in this drawing");
        }
    }
}

std::string withObjects(std::string_view text, const ObjectSet& objects) {
    std::string symbols;
    // The targets are a set, so an object that is used many times is embedded once, under its
    // whole target as the id.
    for (const std::string_view target : valuesAfter(text, "href=")) {
        if (!target.starts_with(kObjectScheme)) continue;
        symbols += objects.symbol(std::string(target.substr(kObjectScheme.size())), std::string(target));
    }
    return withDefinitions(std::string(text), kObjectScheme, symbols);
}

}  // namespace

void Svg::useOnlyFonts(const std::vector<Path>& files) {
    // The new configuration starts out empty, without the system's font folders, so once it is
    // current only the added files are found.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
    for (const Path& file : files) {
        if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()))) {
            throw BuildError(file, "cannot be read as a font");
        }
    }
    FcConfigSetCurrent(config.get());
}

Svg::Svg(std::string_view text, const ObjectSet& objects) {
    checkReferences(text);
    const std::string whole = withObjects(text, objects);
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(whole.data()), whole.size(), &error);
    if (!handle) throwAndFree(error);
    // Owned from here on, so the handle is also released when the size check below throws. Copies
    // of an `Svg` share it.
    _handle.reset(handle, g_object_unref);
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &_width, &_height) || _width <= 0 || _height <= 0) {
        throw std::runtime_error("<svg> needs a width and a height in pixels");
    }
}

void Svg::draw(cairo_t* canvas) const {
    const RsvgRectangle viewport{0, 0, _width, _height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(_handle.get(), canvas, &viewport, &error)) throwAndFree(error);
}

Bitmap Svg::render(double scale) const {
    // A product that is a rounding error above a whole number gets no further pixel.
    const auto pixels = [&](double length) { return std::max(1.0, std::ceil(length * scale - 1e-3)); };
    // Compared as a double, before the conversion to int and the allocation.
    if (pixels(std::max(_width, _height)) > kMaxTextureSide) {
        throw std::runtime_error("a side is longer than " + std::to_string(kMaxTextureSide) + " pixels");
    }
    Bitmap bitmap(static_cast<int>(pixels(_width)), static_cast<int>(pixels(_height)));
    const Canvas canvas = bitmap.canvas();
    // `draw` works in the drawing's own units, so the scale has to be set before it.
    cairo_scale(canvas.get(), scale, scale);
    draw(canvas.get());
    return bitmap;
}

}  // namespace content
