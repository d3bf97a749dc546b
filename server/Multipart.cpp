/*
 * Splits a form by stepping from delimiter to delimiter through views of the body, copying just
 * the names and contents it keeps. It ends at the closing delimiter or at the first part that is
 * not whole, and returns what it has by then. A content type without a boundary gives an empty
 * form.
 */
#include "server/Multipart.h"

namespace server {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";

std::string boundaryOf(std::string_view contentType) {
    constexpr std::string_view kKey = "boundary=";
    const size_t start = contentType.find(kKey);
    if (start == std::string_view::npos) return {};
    std::string_view boundary = contentType.substr(start + kKey.size());
    boundary = boundary.substr(0, boundary.find(';'));
    // The size check keeps a lone quote from counting as both ends.
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"')
        boundary = boundary.substr(1, boundary.size() - 2);
    return std::string(boundary);
}

/// The quoted value of `key` in a Content-Disposition line, as in name="file".
std::string quotedValue(std::string_view head, std::string_view key) {
    // The leading "; " keeps a search for name from hitting the end of filename="a.png".
    const std::string pattern = "; " + std::string(key) + "=\"";
    const size_t start = head.find(pattern);
    if (start == std::string_view::npos) return {};
    const size_t valueStart = start + pattern.size();
    const size_t end = head.find('"', valueStart);
    if (end == std::string_view::npos) return {};
    return std::string(head.substr(valueStart, end - valueStart));
}

}  // namespace

std::map<std::string, FormPart> parseMultipartForm(std::string_view body, std::string_view contentType) {
    std::map<std::string, FormPart> form;
    const std::string boundary = boundaryOf(contentType);
    if (boundary.empty()) return form;
    const std::string delimiter = "--" + boundary;
    // The line end before a delimiter belongs to the delimiter, so it is no part of the content.
    const std::string nextDelimiter = std::string(kLineEnd) + delimiter;

    // Searched without a line end in front, since a body may start with the delimiter.
    size_t position = body.find(delimiter);
    while (position != std::string_view::npos) {
        position += delimiter.size();
        // The closing delimiter is followed by "--" instead of a line end, which ends the loop
        // here.
        if (body.substr(position, kLineEnd.size()) != kLineEnd) break;
        const size_t headStart = position + kLineEnd.size();
        const size_t headEnd = body.find(kHeadEnd, headStart);
        if (headEnd == std::string_view::npos) break;
        const std::string_view head = body.substr(headStart, headEnd - headStart);
        const size_t contentStart = headEnd + kHeadEnd.size();
        const size_t contentEnd = body.find(nextDelimiter, contentStart);
        if (contentEnd == std::string_view::npos) break;
        // Of several parts with one name the first stays, as `emplace` does not overwrite.
        form.emplace(quotedValue(head, "name"),
                     FormPart{quotedValue(head, "filename"),
                              std::string(body.substr(contentStart, contentEnd - contentStart))});
        // Skips the line end, so that the next round again starts on the "--".
        position = contentEnd + kLineEnd.size();
    }
    return form;
}

}  // namespace server
