/*
 * Turns encoded bytes into plain RGBA, and RGBA into PNG. The first bytes choose the decoder, and
 * each decoder has `allocate` approve the size before it unpacks any pixels. An empty error is the
 * only sign of success: damage found later leaves the size and a part of the pixels in the result.
 */
#include "engine/render/ImageFormats.h"

#include <png.h>
#include <webp/decode.h>

#include <csetjmp>
#include <cstdio>

// These need <cstdio> first.
#include <jerror.h>
#include <jpeglib.h>

namespace engine {
namespace {

/// 128 MiB when decoded. A few bytes of header can claim any size.
constexpr uint64_t kMaxPixels = 8192 * 4096;

/// False, with the error set, for a size that is refused.
bool allocate(DecodedPixels& result, uint64_t width, uint64_t height) {
    // 8192 by 4096 just passes, while 10000 by 4000 is refused. The limit also makes both sides
    // fit an int.
    if (width * height == 0 || width * height > kMaxPixels) {
        result.error = "its size of " + std::to_string(width) + 'x' + std::to_string(height) + " is refused";
        return false;
    }
    result.width = static_cast<int>(width);
    result.height = static_cast<int>(height);
    result.rgba.resize(width * height * 4);
    return true;
}

void decodePng(ByteView encoded, DecodedPixels& result) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&png, encoded.data(), encoded.size()) &&
        allocate(result, png.width, png.height)) {
        png.format = PNG_FORMAT_RGBA;
        // Without this flag, libpng takes 16-bit channels that state no gamma as linear, and would
        // alter their colours on the way to 8 bits.
        png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        png_image_finish_read(&png, nullptr, result.rgba.data(), 0, nullptr);
    }
    // When `allocate` has refused the size, libpng itself has not failed, so the error set there
    // stands.
    if (PNG_IMAGE_FAILED(png)) result.error = std::string("damaged PNG: ") + png.message;
    // After a refused size nothing else has released the reader that the first call made.
    png_image_free(&png);
}

void decodeWebp(ByteView encoded, DecodedPixels& result) {
    int width = 0;
    int height = 0;
    if (!WebPGetInfo(encoded.data(), encoded.size(), &width, &height)) {
        result.error = "damaged WebP header";
    } else if (allocate(result, width, height) &&
               !WebPDecodeRGBAInto(encoded.data(), encoded.size(), result.rgba.data(), result.rgba.size(),
                                   width * 4)) {
        // Reached only once the size was accepted, so it does not replace the error from
        // `allocate`.
        result.error = "damaged WebP";
    }
}

/// The library reports a failure by a call that must not return, so `read` holds nothing to destroy.
class JpegReader {
public:
    JpegReader() {
        _jpeg.err = jpeg_std_error(&_errors);
        // Lets the static `fail` find its way back to this reader. Creating the decompressor keeps
        // this pointer and the error handler, which must be set first because creation can fail
        // too.
        _jpeg.client_data = this;
        _errors.error_exit = fail;
        // A file that is cut short gets only a warning, and would come out half grey.
        _errors.emit_message = [](j_common_ptr jpeg, int) {
            if (jpeg->err->msg_code == JWRN_JPEG_EOF) fail(jpeg);
        };
    }
    ~JpegReader() { jpeg_destroy_decompress(&_jpeg); }

    void read(ByteView encoded, DecodedPixels& result) {
        // Returns zero when called directly. A failure in any library call below jumps back here
        // with another value, and `_message` is filled by then.
        if (setjmp(_onFailure)) {
            result.error = std::string("damaged JPEG: ") + _message;
            return;
        }
        jpeg_create_decompress(&_jpeg);
        jpeg_mem_src(&_jpeg, encoded.data(), encoded.size());
        jpeg_read_header(&_jpeg, TRUE);
        if (!allocate(result, _jpeg.image_width, _jpeg.image_height)) return;
        // Reading the header picks a default colour space, so this must come after it and before
        // the start.
        _jpeg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&_jpeg);
        while (_jpeg.output_scanline < _jpeg.output_height) {
            // The library moves `output_scanline` on with each row that it delivers, which ends
            // the loop. At a width of 100, row 2 starts at byte 800.
            JSAMPROW row = &result.rgba[size_t{_jpeg.output_scanline} * _jpeg.output_width * 4];
            jpeg_read_scanlines(&_jpeg, &row, 1);
        }
    }

private:
    [[noreturn]] static void fail(j_common_ptr jpeg) {
        auto* reader = static_cast<JpegReader*>(jpeg->client_data);
        jpeg->err->format_message(jpeg, reader->_message);
        std::longjmp(reader->_onFailure, 1);
    }

    jpeg_decompress_struct _jpeg{};
    jpeg_error_mgr _errors{};
    std::jmp_buf _onFailure;
    char _message[JMSG_LENGTH_MAX] = "";
};

}  // namespace

DecodedPixels decodePixels(ByteView encoded) {
    const std::string_view start = asText(encoded);
    DecodedPixels result;
    if (start.starts_with("\x89PNG")) {
        decodePng(encoded, result);
    } else if (start.starts_with("RIFF")) {
        // Other kinds of file, such as WAV, start with these letters too; they fail in the header
        // check.
        decodeWebp(encoded, result);
    } else if (start.starts_with("\xFF\xD8")) {
        JpegReader().read(encoded, result);
    } else {
        result.error = "it is no PNG, JPEG or WebP";
    }
    return result;
}

Bytes encodePngPixels(int width, int height, ByteView rgba) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes encoded(size);
    // `size` goes in as the room there is, an upper bound, and comes back as the bytes written.
    // Empty bytes tell the caller of a failure.
    if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
    encoded.resize(size);
    return encoded;
}

}  // namespace engine
