#pragma once

#include <string>
#include <string_view>

namespace server {

/// The form in which the catalogue and the package records give a file's digest.
std::string md5Base64(std::string_view content);

std::string md5Hex(std::string_view content);
std::string sha256Hex(std::string_view content);

/// 128 bits from the system's secure source, as hexadecimal digits.
std::string randomToken();

}  // namespace server
