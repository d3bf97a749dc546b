// Called by the Java part, on the engine thread, when the player has picked a picture or the picker failed,
// and when a picture has been saved to the gallery or could not be.
#include "bridge/exports/ImagePickerExports.h"

#include "bridge/ImagePicker.h"
#include "engine/input/Input.h"
#include "engine/java/EntryPoints.h"

extern "C" {

JNIEXPORT void Java_com_morbek_zumbra_Zumbra_onImagePicked(JNIEnv* env, jclass, jstring path, jint code) {
    ImagePickResult result{engine::fromJavaString(env, path), static_cast<int32_t>(code)};
    engine::Input::shared().dispatchCustomEvent(zumbra::kImagePickerEvent, &result);
}

JNIEXPORT void Java_com_morbek_zumbra_Zumbra_onImageSaved(JNIEnv*, jclass, jint code) {
    auto saved = static_cast<int32_t>(code);
    engine::Input::shared().dispatchCustomEvent(zumbra::kImageSaveEvent, &saved);
}

}  // extern "C"
