#pragma once

// The entry points through which the Java part hands over what analytics need, and reports events of its own.
// It calls them on the engine thread.

#include <jni.h>

extern "C" {

JNIEXPORT void Java_com_morbek_zumbra_Zumbra_trackFirebaseToken(JNIEnv* env, jclass, jstring token);
JNIEXPORT void Java_com_morbek_zumbra_Zumbra_trackFirebaseAnalyticsId(JNIEnv*, jclass);
/// Null for an event that the attribution service does not count.
JNIEXPORT jstring Java_com_morbek_zumbra_Zumbra_getAdjustEventToken(JNIEnv* env, jclass, jstring name);
/// Sets the player's language and time zone, as they are now.
JNIEXPORT void Java_com_morbek_zumbra_Zumbra_initThinkingUserProperties(JNIEnv*, jclass);
/// The parameters are JSON text.
JNIEXPORT void Java_com_morbek_zumbra_Zumbra_reportZQEventWithParams(JNIEnv* env, jclass, jstring name,
                                                                     jstring params);
JNIEXPORT void Java_com_morbek_zumbra_Zumbra_reportZQEvent(JNIEnv* env, jclass, jstring name);
JNIEXPORT jboolean Java_com_morbek_zumbra_Zumbra_shouldReportFacebook(JNIEnv*, jclass);

}  // extern "C"
