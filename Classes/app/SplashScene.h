#pragma once

#include "engine/scene/Scene.h"

/// The first screen: the logo, and links to the privacy policy and the terms. It readies what every later
/// screen counts on: the look of dialogs when it is made, and the shared sprite sheet in the frame after its
/// first.
class SplashScene : public engine::Scene {
public:
    /// Loads the shared sprite sheet, which then stays for good.
    static void loadResources();
    /// Drops the logo, which no other screen shows.
    static void unloadResources();

    bool init();

    void onEnterFinished() override;
    void onExit() override;

private:
    /// Makes sure of an account, then fetches what the server has for it. No screen waits for this.
    static void checkUpdate();
    /// A new player goes straight into the first picture, and anyone else to the home screen.
    static void doStart();

    void initContent();
    void runStartSteps();
    void scheduleStartDelayed(float delay);
};
