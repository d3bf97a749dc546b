/*
 * Reports a successful sign-in through the entry point of the platform that was asked for, using
 * fixed test values.
 */
#include "desktop/java/SignInAnswer.h"

#include "bridge/exports/SignInExports.h"
#include "engine/java/EntryPoints.h"

namespace desktop {

using engine::callEntryPoint;
using zumbra::kSocialPlatform;

namespace {

constexpr char kPlayerId[] = "desktop-player";
constexpr char kPlayerName[] = "Desktop Player";

}  // namespace

void SignInAnswer::give() const {
    // Both platforms present the same player id and name, but a different token. Any other
    // platform gets no answer.
    if (_platform == kSocialPlatform::Facebook) {
        callEntryPoint(Java_com_morbek_zumbra_Zumbra_onFacebookSignInRsp, kPlayerId, "desktop-access-token",
                       kPlayerName, "");
    } else if (_platform == kSocialPlatform::Google) {
        callEntryPoint(Java_com_morbek_zumbra_Zumbra_onGoogleSignInRsp, kPlayerId, "desktop-id-token",
                       kPlayerName, "");
    }
}

}  // namespace desktop
