#pragma once

#include <cstdint>
#include <string>

/// What a phone would say of itself, taken from this computer.
namespace desktop {

std::string machineModel();
std::string osVersion();

/// Such as "Europe/Vienna": what `TZ` names, or else the system's zone.
std::string timeZoneId();

/// The upper-case region of a language tag; empty when it names no country.
std::string countryOf(const std::string& languageTag);

/// Bytes, on the disk that holds `path`; 0 when that is not known.
int64_t freeDiskSpace(const std::string& path);

}  // namespace desktop
