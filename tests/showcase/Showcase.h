#pragma once

#include <jni.h>

#include <string>

namespace tests {

/// Makes an application whose one scene shows each kind of thing that the engine draws. It logs what it is
/// sent, each line starting with "showcase:", and queues a write of the file "left" when it goes to the
/// background.
void showcaseInit(JNIEnv* env);

std::string showcaseAssetFolder();

}  // namespace tests
