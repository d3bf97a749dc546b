#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Bytes.h"

namespace engine {

using JavaInts = std::vector<int32_t>;

/// An argument or a result of a Java method. The first alternative stands for both void and null; text is
/// UTF-8.
using JavaValue =
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, Bytes, JavaInts>;

/// One call of a static method. The arguments have the types that the descriptor says.
struct JavaCall {
    /// With slashes, as in "java/lang/Math".
    std::string_view className;
    std::string_view method;
    /// As in "(ILjava/lang/String;)V".
    std::string_view descriptor;
    std::span<const JavaValue> arguments;

    std::string_view resultType() const { return descriptor.substr(descriptor.find(')') + 1); }
    /// Class, method and descriptor in one text, which tells this method from every other.
    std::string signature() const;
};

/// Whatever answers the game's calls of Java: a virtual machine, or an object of the host's.
class JavaPart {
public:
    virtual ~JavaPart() = default;

    /// Nothing when there is no such method. Called on any thread.
    virtual std::optional<JavaValue> call(const JavaCall& call) = 0;
};

/// While it lives, every call of Java in the process goes to `part`. Make it before the engine and destroy it
/// after, since the engine's worker calls Java too.
class JavaLink {
public:
    explicit JavaLink(JavaPart& part);
    ~JavaLink();
    JavaLink(const JavaLink&) = delete;
    JavaLink& operator=(const JavaLink&) = delete;

    /// The linked part's answer. Null, with one log line, when nothing has that method.
    static JavaValue send(const JavaCall& call);

private:
    JavaPart* _previous;
};

}  // namespace engine
