#pragma once

#include <cstdint>

namespace zumbra {

/// A sign-in provider, by the number that the Java part knows it by.
enum class kSocialPlatform : int32_t { Facebook = 1, Apple = 50, Google = 51 };

}  // namespace zumbra
