#pragma once

#include <jni.h>

#include "engine/Application.h"

/// Turns the moments of the app's life into calls of the game's services.
class AppDelegate : public engine::Application {
public:
    bool onLaunched() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    engine::GlContextAttributes glContextAttributes() const override;
};

/// The library's way in: the platform calls it before anything else, and it makes the application object.
extern "C" JNIEXPORT void trovix_app_init(JNIEnv* env);
