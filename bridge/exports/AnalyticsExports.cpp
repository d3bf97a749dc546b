/*
 * Passes Firebase data and Java's own events to UserInfoTracker and ZQStats, and answers two
 * lookups. The user properties take their values from the native side, so Java decides only when
 * they are set.
 */
#include "bridge/exports/AnalyticsExports.h"

#include "Classes/online/AttributionTokens.h"
#include "bridge/Analytics.h"
#include "engine/java/EntryPoints.h"
#include "framework/online/UserInfoTracker.h"
#include "framework/online/ZQStats.h"
#include "framework/text/Language.h"
#include "framework/util/Dates.h"

using engine::fromJavaString;

void Java_com_morbek_zumbra_Zumbra_trackFirebaseToken(JNIEnv* env, jclass, jstring token) {
    qelvar::UserInfoTracker::onReceivedFirebaseToken(fromJavaString(env, token));
}

void Java_com_morbek_zumbra_Zumbra_trackFirebaseAnalyticsId(JNIEnv*, jclass) {
    qelvar::UserInfoTracker::OnFirebaseAnalyticsIdFetched();
}

jstring Java_com_morbek_zumbra_Zumbra_getAdjustEventToken(JNIEnv* env, jclass, jstring name) {
    // The temporary string made from the name lives until the end of this statement, so the
    // pointer from c_str() is valid during the lookup but must not be kept.
    const char* token = getAdjustKey(fromJavaString(env, name).c_str());
    // A null token goes back as a Java null, so toJavaString is not handed a null pointer.
    return token ? engine::toJavaString(env, token) : nullptr;
}

void Java_com_morbek_zumbra_Zumbra_initThinkingUserProperties(JNIEnv*, jclass) {
    zumbra::setThinkingUserProperty("user_language", qelvar::getTALanguageCode());
    zumbra::setThinkingUserProperty("user_timezone", qelvar::getTimeZoneOffset());
}

void Java_com_morbek_zumbra_Zumbra_reportZQEventWithParams(JNIEnv* env, jclass, jstring name,
                                                           jstring params) {
    qelvar::ZQStats::onEvent(fromJavaString(env, name), fromJavaString(env, params));
}

void Java_com_morbek_zumbra_Zumbra_reportZQEvent(JNIEnv* env, jclass, jstring name) {
    qelvar::ZQStats::onEvent(fromJavaString(env, name));
}

jboolean Java_com_morbek_zumbra_Zumbra_shouldReportFacebook(JNIEnv*, jclass) {
    return JNI_FALSE;
}
