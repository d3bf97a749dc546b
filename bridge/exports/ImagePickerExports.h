#pragma once

// The entry point of the image picker. The Java part calls it on the engine thread.

#include <jni.h>

extern "C" {

/// `code` is one of `ImagePickResult::Code`, or another that the game ignores.
JNIEXPORT void Java_com_morbek_zumbra_Zumbra_onImagePicked(JNIEnv*, jclass, jstring path, jint code);

}  // extern "C"
