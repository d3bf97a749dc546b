/*
 * Looks up settings by key in the Java platform class at each call, with no cache on this side.
 */
#include "bridge/RemoteConfig.h"

#include "bridge/JavaClasses.h"
#include "engine/java/Java.h"

namespace zumbra {

using engine::callJava;

int getIntConfig(const std::string& key) {
    return callJava<int>(kPlatformClass, "getIntConfig", key);
}

std::string getStringConfig(const std::string& key) {
    return callJava<std::string>(kPlatformClass, "getStringConfig", key);
}

}  // namespace zumbra
