#pragma once

// The entry points of the platform's own doings. The Java part calls them on the engine thread.

#include <jni.h>

extern "C" {

/// A link that was opened from outside the app.
JNIEXPORT void Java_com_morbek_zumbra_Zumbra_openUrl(JNIEnv* env, jclass, jstring url);

}  // extern "C"
