// Called by the Java part, on the engine thread, when the player has picked a picture or the picker failed.
#include "bridge/exports/ImagePickerExports.h"

#include "bridge/ImagePicker.h"
#include "engine/input/Input.h"
#include "engine/java/EntryPoints.h"

extern "C" {

JNIEXPORT void Java_com_morbek_zumbra_Zumbra_onImagePicked(JNIEnv* env, jclass, jstring path, jint code) {
    ImagePickResult result{engine::fromJavaString(env, path), static_cast<int32_t>(code)};
    engine::Input::shared().dispatchCustomEvent(zumbra::kImagePickerEvent, &result);
}

}  // extern "C"
