#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>

namespace server {

using Json = nlohmann::json;

/// One part of a multipart form, as it came.
struct FormPart {
    std::string fileName;
    std::string content;
};

/// A request as it reached the server.
struct Request {
    std::string method;
    /// Decoded, and without the query: "/api/puzzles/default".
    std::string path;
    /// As it was sent: "/api/puzzles/default?start=1&length=1000".
    std::string target;
    std::map<std::string, std::string> query;
    /// By their names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
    /// When the body is a multipart form, its parts by their names.
    std::map<std::string, FormPart> form;

    // Each is empty when the request has none.
    std::string header(std::string name) const;
    std::string parameter(const std::string& name) const;
    std::string sessionToken() const;

    /// Null when the body is not JSON, or is nested absurdly deep.
    Json json() const;
};

std::string lowerCase(std::string text);

}  // namespace server
