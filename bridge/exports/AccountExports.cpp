/*
 * Answers Java's questions about the account and settings, reading AccountStore and Settings
 * afresh at each call.
 */
#include "bridge/exports/AccountExports.h"

#include "Classes/model/player/Settings.h"
#include "Classes/online/AccountStore.h"
#include "engine/java/EntryPoints.h"
#include "framework/AppHooks.h"

// Text needs the JNIEnv to become a Java object, while the id and the flag below go back as plain
// JNI values.
jstring Java_com_morbek_zumbra_Zumbra_getUserToken(JNIEnv* env, jclass) {
    return engine::toJavaString(env, AccountStore::shared().getToken());
}

jlong Java_com_morbek_zumbra_Zumbra_getUserId(JNIEnv*, jclass) {
    return AccountStore::shared().getAccountId();
}

jboolean Java_com_morbek_zumbra_Zumbra_isMusicOn(JNIEnv*, jclass) {
    return Settings::getBool(Settings::kMusicOn, true);
}

jstring Java_com_morbek_zumbra_Zumbra_getPrivacyUrl(JNIEnv* env, jclass) {
    return engine::toJavaString(env, qelvar::kPrivacyUrl);
}
