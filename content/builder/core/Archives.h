// What the game downloads: packages, and the digests by which it names and checks them.
#pragma once

#include "content/builder/core/Job.h"

namespace content {

/// The same files give the same bytes.
std::string zipOf(const Outputs& files);

std::string md5Hex(std::string_view bytes);
std::string md5Base64(std::string_view bytes);

}  // namespace content
