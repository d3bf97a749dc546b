/*
 * Sends sign-in and sign-out requests to the Java method that belongs to the provider.
 */
#include "bridge/SignIn.h"

#include "bridge/JavaClasses.h"
#include "engine/java/Java.h"

namespace zumbra {

using engine::callJava;

bool isSignInSupported(kSocialPlatform platform) {
    return platform == kSocialPlatform::Facebook;
}

void signIn(kSocialPlatform platform) {
    // The two tests exclude each other, so one call here starts at most one sign-in, and a
    // provider with no line of its own is passed over.
    if (platform == kSocialPlatform::Facebook) callJava(kPlatformClass, "signInFacebook");
    if (platform == kSocialPlatform::Google) callJava(kPlatformClass, "signInGoogle");
}

void signOut(kSocialPlatform platform) {
    if (platform == kSocialPlatform::Facebook) callJava(kPlatformClass, "signOutFacebook");
    if (platform == kSocialPlatform::Google) callJava(kPlatformClass, "signOutGoogle");
}

}  // namespace zumbra
