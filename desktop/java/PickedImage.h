#pragma once

#include <string>

namespace desktop {

/// Gives the game a copy of the file as the picture that the player picked, as the Java part does: the copy
/// has a name of its own in the app's folder, because the game deletes what it is given. A file that cannot
/// be copied reaches the game as a failed pick. Engine thread.
void handOverPickedImage(const std::string& file);

}  // namespace desktop
