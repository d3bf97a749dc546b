// Called by the Java part, on the engine thread.
#include "engine/java/EntryPoints.h"
#include "framework/online/InstallReferrer.h"

extern "C" {

JNIEXPORT jboolean Java_com_morbek_zumbra_Zumbra_isInstallReferrerReported(JNIEnv*, jclass) {
    return qelvar::isInstallReferrerReported();
}

JNIEXPORT void Java_com_morbek_zumbra_Zumbra_reportInstallReferrer(JNIEnv* env, jclass, jstring text) {
    qelvar::reportInstallReferrer(engine::fromJavaString(env, text));
}

}  // extern "C"
