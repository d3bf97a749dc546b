/*
 * Passes vibration requests to the Java platform class by method name.
 */
#include "bridge/Haptics.h"

#include "bridge/JavaClasses.h"
#include "engine/java/Java.h"

namespace zumbra {

using engine::callJava;

void vibrate() {
    callJava(kPlatformClass, "vibrate");
}

void vibrateOneShot(int64_t milliseconds, int amplitude) {
    // Neither value is checked or clamped on this side.
    callJava(kPlatformClass, "vibrateOneShot", milliseconds, amplitude);
}

void performHapticFeedback() {
    callJava(kPlatformClass, "performHapticFeedback");
}

}  // namespace zumbra
