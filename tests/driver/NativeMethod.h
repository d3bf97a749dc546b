#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace tests {

/// A native method as its Java class declares it: an export's name alone does not tell its types.
struct NativeMethod {
    /// Below "com.morbek".
    std::string package;
    /// Class and method, as in "Zumbra_openUrl".
    std::string name;
    size_t parameterCount = 0;
    nlohmann::json (*invoke)(void* address, const nlohmann::json& arguments) = nullptr;

    /// Finds the export in this process and calls it with an array of arguments. Throws a `CommandError` when
    /// there is no such export or the arguments do not fit.
    nlohmann::json call(const nlohmann::json& arguments) const;
};

/// Those of the app's Java part.
std::vector<NativeMethod> appNativeMethods();

}  // namespace tests
