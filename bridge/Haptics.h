/*
 * Declares vibration requests that return nothing, so callers cannot notice failures.
 */
#pragma once

#include <cstdint>

namespace zumbra {

void vibrate();
void vibrateOneShot(int64_t milliseconds, int amplitude);
void performHapticFeedback();

}  // namespace zumbra
