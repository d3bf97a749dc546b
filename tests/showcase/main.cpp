/*
 * Runs the showcase in a desktop window, with its own asset folder.
 */
#include "desktop/window/WindowProgram.h"
#include "tests/showcase/Showcase.h"

int main(int argc, char** argv) {
    return desktop::runWindowProgram(argc, argv, tests::showcaseInit, tests::showcaseAssetFolder());
}
