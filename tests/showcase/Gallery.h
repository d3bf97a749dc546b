#pragma once

#include <jni.h>

namespace tests {

/// Makes an application that starts like the game, and then shows the framework's widgets in the game's own
/// drawings and texts, for people to look at.
void galleryInit(JNIEnv* env);

}  // namespace tests
