#pragma once

#include <string_view>

/// The bridge to the app's Java part: thin, synchronous calls that are safe on any thread. One that fails
/// logs an error and gives zero, false or an empty value. Late answers come back through the exported entry
/// points.
namespace zumbra {

inline constexpr std::string_view kAdsClass = "com/morbek/ad/ZumbraAds";
inline constexpr std::string_view kPlatformClass = "com/morbek/zumbra/Zumbra";

}  // namespace zumbra
