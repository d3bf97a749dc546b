#pragma once

#include <string>

namespace zumbra {

// A key with no value gives 0 or an empty text: the defaults belong to the Java part.
int getIntConfig(const std::string& key);
std::string getStringConfig(const std::string& key);

}  // namespace zumbra
