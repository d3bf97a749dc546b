/*
 * Finds the route for a request, checks its session token and runs its handler. Code below
 * `answer` reports a failure by throwing a `Refusal`, which `answer` turns into the error reply.
 */
#include "server/Routes.h"

#include <charconv>
#include <cstdio>

namespace server {
namespace {

/// What stands for the wildcards; nothing when the path does not fit.
std::optional<std::vector<std::string>> match(std::string_view pattern, std::string_view path) {
    std::vector<std::string> arguments;
    for (size_t star; (star = pattern.find('*')) != std::string_view::npos;) {
        if (!path.starts_with(pattern.substr(0, star))) return std::nullopt;
        path.remove_prefix(star);
        const bool takesRest = pattern.substr(star) == "**";
        arguments.emplace_back(takesRest ? path : path.substr(0, path.find('/')));
        path.remove_prefix(arguments.back().size());
        pattern.remove_prefix(takesRest ? pattern.size() : star + 1);
    }
    if (path != pattern) return std::nullopt;
    return arguments;
}

int64_t authenticate(const Request& request, Token rule, const Accounts& accounts) {
    const std::string token = request.sessionToken();
    // An ignored token is not even looked up, so such a handler sees account 0 whatever was sent.
    if (rule == Token::Ignored || (rule == Token::Optional && token.empty())) return 0;
    const std::optional<int64_t> id = accounts.findByToken(token);
    if (!id) throw Refusal{kForbidden, "unknown session"};
    return *id;
}

}  // namespace

Json Call::object() const {
    // Unusable JSON comes back as null, which is no object either, so one check covers both.
    Json body = request.json();
    require(body.is_object(), "the body is no JSON object");
    return body;
}

void require(bool condition, const std::string& reason) {
    if (!condition) throw Refusal{kBadRequest, reason};
}

int numberIn(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Refuses "", "12a", " 12" and, as out of range, "3000000000"; "-5" passes.
    require(result.ec == std::errc() && result.ptr == end, "a whole number is missing");
    return number;
}

void Routes::add(std::string method, std::string pattern, Token token, Handler handler) {
    _routes.push_back({std::move(method), std::move(pattern), token, handler});
}

Reply Routes::answer(const Request& request, Backend& backend) const {
    try {
        return dispatch(request, backend);
    } catch (const Refusal& refusal) {
        return errorReply(refusal);
    } catch (const std::exception& error) {
        // The cause goes to the log, and the client gets a fixed text.
        std::fprintf(stderr, "The local server failed to answer: %s\n", error.what());
        return errorReply({kServerError, "the server failed"});
    }
}

// The first route that fits wins, so a specific pattern must be added before a wildcard that also
// covers it. The token is checked after the match, so an unknown path gives 404 whatever the
// token.
Reply Routes::dispatch(const Request& request, Backend& backend) const {
    for (const Route& route : _routes) {
        if (route.method != request.method) continue;
        if (auto arguments = match(route.pattern, request.path)) {
            const int64_t accountId = authenticate(request, route.token, backend.accounts);
            return route.handler({request, backend, std::move(*arguments), accountId});
        }
    }
    throw Refusal{kNotFound, "no such path"};
}

}  // namespace server
