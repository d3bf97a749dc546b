/*
 * Starts the window program with the game's initializer and the build folder's assets.
 */
#include "Classes/app/AppDelegate.h"
#include "desktop/host/BuildFolder.h"
#include "desktop/window/WindowProgram.h"

int main(int argc, char** argv) {
    return desktop::runWindowProgram(argc, argv, trovix_app_init, desktop::buildFolder() + "assets/");
}
