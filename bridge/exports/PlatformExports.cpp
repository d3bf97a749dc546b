/*
 * Converts a link received from Java and hands it to DeeplinkHelper.
 */
#include "bridge/exports/PlatformExports.h"

#include "Classes/online/DeeplinkHelper.h"
#include "engine/java/EntryPoints.h"

void Java_com_morbek_zumbra_Zumbra_openUrl(JNIEnv* env, jclass, jstring url) {
    DeeplinkHelper::open(engine::fromJavaString(env, url));
}
