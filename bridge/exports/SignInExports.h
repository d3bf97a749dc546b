#pragma once

// The entry points by which the Java part answers a sign-in, on the engine thread. Empty texts are passed on:
// the account store decides what an answer is worth.

#include <jni.h>

extern "C" {

JNIEXPORT void Java_com_morbek_zumbra_Zumbra_onFacebookSignInRsp(JNIEnv* env, jclass, jstring uid,
                                                                 jstring accessToken, jstring name,
                                                                 jstring avatar);
/// The second text is the id token.
JNIEXPORT void Java_com_morbek_zumbra_Zumbra_onGoogleSignInRsp(JNIEnv* env, jclass, jstring id,
                                                               jstring idToken, jstring name, jstring avatar);

}  // extern "C"
