/*
 * Converts the strings of a Facebook or Google sign-in answer and hands them to the AccountStore
 * singleton. The four parameters share one type, so a swapped pair would compile unnoticed: their
 * order has to match both the Java declaration and the store's method.
 */
#include "bridge/exports/SignInExports.h"

#include "Classes/online/AccountStore.h"
#include "engine/java/EntryPoints.h"

using engine::fromJavaString;

void Java_com_morbek_zumbra_Zumbra_onFacebookSignInRsp(JNIEnv* env, jclass, jstring uid, jstring accessToken,
                                                       jstring name, jstring avatar) {
    AccountStore::shared().onFacebookRsp(fromJavaString(env, uid), fromJavaString(env, accessToken),
                                         fromJavaString(env, name), fromJavaString(env, avatar));
}

void Java_com_morbek_zumbra_Zumbra_onGoogleSignInRsp(JNIEnv* env, jclass, jstring id, jstring idToken,
                                                     jstring name, jstring avatar) {
    AccountStore::shared().onGoogleRsp(fromJavaString(env, id), fromJavaString(env, idToken),
                                       fromJavaString(env, name), fromJavaString(env, avatar));
}
