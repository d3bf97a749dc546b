#pragma once

#include "bridge/SocialPlatform.h"

namespace zumbra {

/// True for Facebook alone, although `signIn` works with Google too.
bool isSignInSupported(kSocialPlatform platform);

// These do nothing for Apple. A sign-in's answer comes back through the entry points.
void signIn(kSocialPlatform platform);
void signOut(kSocialPlatform platform);

}  // namespace zumbra
