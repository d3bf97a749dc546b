#pragma once

// The entry points of the image picker and of the gallery. The Java part calls them on the engine thread.

#include <jni.h>

extern "C" {

/// `code` is one of `ImagePickResult::Code`, or another that the game ignores.
JNIEXPORT void Java_com_morbek_zumbra_Zumbra_onImagePicked(JNIEnv*, jclass, jstring path, jint code);
/// Answers `zumbra::saveImageToGallery` with the custom event "ImageSaveEvent", whose user data is the code.
/// Nothing in the game listens to it.
JNIEXPORT void Java_com_morbek_zumbra_Zumbra_onImageSaved(JNIEnv*, jclass, jint code);

}  // extern "C"
