/*
 * Makes zip archives in memory with libzip, and MD5 digests with GLib. `zipOf` opens an archive
 * over a growing buffer, adds the entries, closes it, and only then reads the buffer back, as
 * libzip writes the archive on closing. Both digest functions turn the same 16 raw bytes into
 * text. Failed zip calls end in an exception from `require`.
 */
#include "content/builder/core/Archives.h"

#include <glib.h>
#include <zip.h>

#include <memory>

namespace content {
namespace {

// A DOS date holds the years since 1980 from bit 9, the month from bit 5 and the day below: 0, 1
// and 1 give 32 + 1 = 0x21.
constexpr zip_uint16_t kFirstDayOf1980 = 0x21;

void require(bool hasWorked) {
    if (!hasWorked) throw std::runtime_error("no zip could be made");
}

void addEntry(zip_t* zip, const std::string& name, const std::string& bytes) {
    // The last argument leaves the bytes with the caller. libzip does not copy them, so they must
    // stay in place until the archive is closed.
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive owns the source only once it has been added; after a failure it is still ours to
    // free.
    if (index < 0) zip_source_free(source);
    require(index >= 0);
    zip_set_file_compression(zip, index, name.ends_with(".webp") ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    // A fixed time, since the current one would make every archive differ.
    zip_file_set_dostime(zip, index, 0, kFirstDayOf1980, 0);
}

std::string contentOf(zip_source_t* source) {
    zip_stat_t stat;
    require(zip_source_stat(source, &stat) == 0 && zip_source_open(source) == 0);
    std::string bytes(stat.size, '\0');
    require(zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes));
    return bytes;
}

std::string md5(std::string_view bytes) {
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_MD5),
                                                                     g_checksum_free);
    g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    // In and out: the room in the buffer before the call, the bytes written after it.
    gsize size = g_checksum_type_get_length(G_CHECKSUM_MD5);
    std::string digest(size, '\0');
    g_checksum_get_digest(sum.get(), reinterpret_cast<guint8*>(digest.data()), &size);
    return digest;
}

}  // namespace

std::string zipOf(const Outputs& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // Until it is released, the archive is discarded when an exception leaves the function. Being
    // declared later, it also goes before `memory`.
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    require(zip != nullptr);
    // The archive has taken over one reference.
    zip_source_keep(memory.get());
    for (const auto& [name, bytes] : files) addEntry(zip.get(), name, bytes);
    require(zip_close(zip.get()) == 0);
    // A successful close has freed the archive, so it must not be discarded as well. After a
    // failed one it still has to be.
    zip.release();
    return contentOf(memory.get());
}

std::string md5Hex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    // The byte has to be unsigned, or those above 127 would give negative indices. 175 gives 10
    // and 15, thus "af".
    for (const unsigned char byte : md5(bytes)) hex += {kDigits[byte / 16], kDigits[byte % 16]};
    return hex;
}

std::string md5Base64(std::string_view bytes) {
    const std::string digest = md5(bytes);
    const std::unique_ptr<char, decltype(&g_free)> text(
        g_base64_encode(reinterpret_cast<const guchar*>(digest.data()), digest.size()), g_free);
    return text.get();
}

}  // namespace content
