#pragma once

#include "bridge/SocialPlatform.h"

namespace desktop {

/// The answer to a sign-in that the game has asked for: always a success, with the identity of a test player
/// that a local server accepts. The host that takes it gives it between frames. Engine thread only.
class SignInAnswer {
public:
    explicit SignInAnswer(zumbra::kSocialPlatform platform) : _platform(platform) {}

    void give() const;

private:
    zumbra::kSocialPlatform _platform;
};

}  // namespace desktop
