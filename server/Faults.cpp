#include "server/Faults.h"

#include <fnmatch.h>

#include <algorithm>

namespace server {
namespace {

Reply givenReply(const Fault& fault) {
    return {.status = fault.status.value_or(kOk), .body = fault.body.value_or("")};
}

void garble(std::string& body) {
    for (size_t i = body.size() / 2; i < body.size(); ++i) body[i] = static_cast<char>(~body[i]);
}

}  // namespace

bool fitsPattern(const std::string& path, const std::string& pattern) {
    return fnmatch(pattern.c_str(), path.c_str(), 0) == 0;
}

Reply Faults::apply(const std::string& path, const std::function<Reply()>& answer) {
    const Fault fault = await(path);
    Reply reply = fault.status || fault.body ? givenReply(fault) : answer();
    if (fault.damage == Damage::Garbled) garble(reply.body);
    reply.cut = fault.damage == Damage::Cut;
    return reply;
}

void Faults::add(const std::string& pattern, const Fault& fault) {
    const std::lock_guard lock(_mutex);
    _rules.insert(_rules.begin(), {pattern, fault});
}

void Faults::clear() {
    const std::lock_guard lock(_mutex);
    _rules.clear();
}

void Faults::release(const std::string& pattern) {
    const std::lock_guard lock(_mutex);
    std::erase_if(_rules,
                  [&](const Rule& rule) { return rule.fault.held && fitsPattern(rule.pattern, pattern); });
    decide(pattern, Fate::Released);
}

void Faults::dropHeld() {
    const std::lock_guard lock(_mutex);
    decide("*", Fate::Dropped);
}

int Faults::heldCount() const {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(std::ranges::count(_held, Fate::Waiting, &Held::fate));
}

Fault Faults::await(const std::string& path) {
    std::unique_lock lock(_mutex);
    const auto rule = std::ranges::find_if(
        _rules, [&](const Rule& each) { return each.fault.times > 0 && fitsPattern(path, each.pattern); });
    if (rule == _rules.end()) return {};
    --rule->fault.times;
    const Fault fault = rule->fault;
    if (!fault.held) return fault;

    Held held{path};
    _held.push_back(&held);
    _decided.wait(lock, [&held] { return held.fate != Fate::Waiting; });
    std::erase(_held, &held);
    return held.fate == Fate::Released ? fault : Fault{.status = kUnavailable};
}

void Faults::decide(const std::string& pattern, Fate fate) {
    for (Held* held : _held) {
        if (held->fate == Fate::Waiting && fitsPattern(held->path, pattern)) held->fate = fate;
    }
    _decided.notify_all();
}

}  // namespace server
