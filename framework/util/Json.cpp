// Decoding and encoding; JsonReaders.cpp looks inside values.
#include "framework/util/Json.h"

#include <nlohmann/json.hpp>

#include "bridge/PackageFiles.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/ZipArchive.h"
#include "framework/AppHooks.h"

namespace qelvar {

using namespace engine;

namespace {

/// The library recurses when it decodes MessagePack, and when it copies, compares or writes any value.
constexpr int kMaxDepth = 128;

/// Hears a document out and keeps nothing of it, to learn whether it is safe to build.
class DepthCheck final : public Json::json_sax_t {
public:
    // Objects and arrays share one counter, and a false answer ends the parse. So 128 levels pass
    // and the 129th is refused.
    bool start_object(size_t) override { return ++_depth <= kMaxDepth; }
    bool start_array(size_t) override { return ++_depth <= kMaxDepth; }
    // Leaving a level gives it back, so only nesting counts and not the number of values:
    // `[[],[]]` reaches a depth of 2.
    bool end_object() override { return --_depth >= 0; }
    bool end_array() override { return --_depth >= 0; }
    // Answering false makes the parse report failure, where building a value directly would throw.
    bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }

    bool key(string_t&) override { return true; }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }

private:
    int _depth = 0;
};

bool isSound(std::string_view document, Json::input_format_t format) {
    DepthCheck check;
    // The parse is strict by default, so anything left over after the first value also counts as a
    // failure.
    return Json::sax_parse(document, &check, format);
}

std::optional<Json> decodeJson(std::string_view text) {
    if (!isSound(text, Json::input_format_t::json)) return std::nullopt;
    // The text is read a second time, now to build the value. Malformed input, which would throw
    // here, has been turned away by the check above, so the two steps must keep this order.
    return Json::parse(text);
}

std::optional<Json> decodeMsgPack(ByteView bytes) {
    if (!isSound(asText(bytes), Json::input_format_t::msgpack)) return std::nullopt;
    return Json::from_msgpack(asText(bytes));
}

/// A damaged reply, or a proxy's error page, may repeat the token that its request carried.
std::string withoutSessionToken(std::string text) {
    constexpr std::string_view kMask = "***";
    const std::string token = app::sessionToken();
    // An empty token would be found at every position, and the loop would never end.
    if (token.empty()) return text;
    // The search goes on behind the mask, so what was put in is not examined again.
    for (size_t at = text.find(token); at != text.npos; at = text.find(token, at + kMask.size())) {
        text.replace(at, token.size(), kMask);
    }
    return text;
}

Bytes readEntry(const std::string& zipPath, const std::string& entryName) {
    const bool isInAppPackage = Files::shared().fullPath(zipPath).starts_with("assets/");
    // Archives inside the app package are read through the bridge, others are opened as files. On
    // the second way, an archive that does not open and an entry that is not there both come out
    // as empty bytes.
    if (isInAppPackage) return zumbra::readZipEntry(zipPath, entryName);
    const auto archive = ZipArchive::fromFile(zipPath);
    return archive ? archive->read(entryName).value_or(Bytes()) : Bytes();
}

}  // namespace

Json parseJson(std::string_view text) {
    // The move takes the value out of the optional without a deep copy.
    if (auto value = decodeJson(text)) return std::move(*value);
    logError("Invalid json: %s", withoutSessionToken(std::string(text)).c_str());
    return nullptr;
}

Json parseJsonQuietly(std::string_view text) {
    // A text that reads "null" gives the same result as a broken one, so callers cannot tell the
    // two apart.
    return decodeJson(text).value_or(nullptr);
}

Json parseMsgPack(ByteView bytes) {
    return decodeMsgPack(bytes).value_or(nullptr);
}

Json parseMsgPackFile(const std::string& path) {
    // A file that cannot be read counts as empty bytes, which are not a value and so give null.
    return parseMsgPack(Files::shared().read(path).value_or(Bytes()));
}

Json loadMsgpackInZip(const std::string& zipPath, const std::string& entryName) {
    const Bytes bytes = readEntry(zipPath, entryName);
    // An entry that exists but has no bytes is reported here too, as not loaded.
    if (bytes.empty()) {
        logError("Fail to load: %s", entryName.c_str());
        return nullptr;
    }
    if (auto value = decodeMsgPack(bytes)) return std::move(*value);
    logError("Fail to parse: %s", entryName.c_str());
    return nullptr;
}

std::string toJsonText(const Json& value) {
    // The -1 leaves out line breaks and indentation, and `false` keeps characters beyond ASCII as
    // they are. Without the `replace` handler, `dump` throws on text that is not UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Bytes toMsgPack(const Json& value) {
    return Json::to_msgpack(value);
}

}  // namespace qelvar

void glm::to_json(Json& json, const engine::Vec2& point) {
    // The point (1.5, 2) becomes [1.5,2.0], the form from which `opt` reads a point back.
    json = Json::array({point.x, point.y});
}
