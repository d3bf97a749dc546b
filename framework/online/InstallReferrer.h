#pragma once

// What the store knows of where the install came from. The Java part offers it until the game server has it.

#include <string>

namespace qelvar {

bool isInstallReferrerReported();

/// Sends the JSON text once; a failure changes nothing.
void reportInstallReferrer(const std::string& text);

}  // namespace qelvar
