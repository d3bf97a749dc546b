/*
 * Hands links, store ratings, sharing and social pages to the Java platform class, without
 * reporting whether anything opened.
 */
#include "bridge/Links.h"

#include "bridge/Device.h"
#include "bridge/JavaClasses.h"
#include "engine/java/Java.h"

namespace zumbra {

using engine::callJava;

void openLink(const std::string& url) {
    callJava(kPlatformClass, "openLink", url);
}

void openSetting() {
    callJava(kPlatformClass, "openSetting");
}

bool isAppInstalled(const std::string& package) {
    return callJava<bool>(kPlatformClass, "isAppInstalled", package);
}

void openMarket() {
    // Takes two bridge calls: one for the package name, one to open the link. If the first fails,
    // the name is empty and the link ends at "id=".
    openLink("market://details?id=" + getPackage());
}

void rateApp() {
    callJava(kPlatformClass, "rateApp");
}

void rateInApp() {
    callJava(kPlatformClass, "rateInApp");
}

void share(kSocialPlatform platform, const std::string& title, const std::string& text,
           const std::string& url, const std::string& imagePath) {
    // The platform crosses as its number, so renumbering `kSocialPlatform` changes what Java
    // receives.
    callJava(kPlatformClass, "share", static_cast<int32_t>(platform), title, text, url, imagePath);
}

void openFbPage(const std::string& id, const std::string& url) {
    callJava(kPlatformClass, "openFbPage", id, url);
}

void openFbGroup(const std::string& id, const std::string& url) {
    callJava(kPlatformClass, "openFbGroup", id, url);
}

void openInstagram(const std::string& account) {
    callJava(kPlatformClass, "openInstagram", account);
}

}  // namespace zumbra
