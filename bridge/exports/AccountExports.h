#pragma once

// The entry points through which the Java part asks after the player's account and settings. It calls them on
// the engine thread.

#include <jni.h>

extern "C" {

/// Empty when there is no account.
JNIEXPORT jstring Java_com_morbek_zumbra_Zumbra_getUserToken(JNIEnv* env, jclass);
/// 0 when there is no account.
JNIEXPORT jlong Java_com_morbek_zumbra_Zumbra_getUserId(JNIEnv*, jclass);
JNIEXPORT jboolean Java_com_morbek_zumbra_Zumbra_isMusicOn(JNIEnv*, jclass);
JNIEXPORT jstring Java_com_morbek_zumbra_Zumbra_getPrivacyUrl(JNIEnv* env, jclass);

}  // extern "C"
