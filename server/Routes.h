#pragma once

#include <string>
#include <vector>

#include "server/Backend.h"
#include "server/Reply.h"

namespace server {

/// What a path asks of the session token. A request that falls short is answered with 403.
enum class Token {
    Ignored,
    /// The game may send none, since it does not always wait for its registration. One that it sends must be
    /// known.
    Optional,
    Required,
};

/// A request on its way through a handler.
struct Call {
    const Request& request;
    Backend& backend;
    /// What stood for the wildcards of the route's pattern.
    std::vector<std::string> arguments;
    /// That of the session token; 0 when there is none.
    int64_t accountId = 0;

    /// The body. Throws a `Refusal` with 400 unless it is a JSON object.
    Json object() const;
};

/// Throws a `Refusal` with 400 unless the condition holds.
void require(bool condition, const std::string& reason);
/// Throws a `Refusal` with 400 unless the text is a whole number.
int numberIn(const std::string& text);

/// The table of the server's paths.
class Routes {
public:
    using Handler = Reply (*)(const Call&);

    /// In a pattern "*" stands for one segment, and a final "**" for all the rest.
    void add(std::string method, std::string pattern, Token token, Handler handler);

    /// Never throws: a `Refusal` becomes its reply, and any other failure a 500.
    Reply answer(const Request& request, Backend& backend) const;

private:
    struct Route {
        std::string method;
        std::string pattern;
        Token token;
        Handler handler;
    };

    Reply dispatch(const Request& request, Backend& backend) const;

    std::vector<Route> _routes;
};

}  // namespace server
