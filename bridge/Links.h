#pragma once

#include <string>

#include "bridge/SocialPlatform.h"

namespace zumbra {

/// Opens the address outside the app.
void openLink(const std::string& url);
void openSetting();
bool isAppInstalled(const std::string& package);

/// Opens this app's page in the store.
void openMarket();
void rateApp();
/// The store's review, without leaving the app.
void rateInApp();

void share(kSocialPlatform platform, const std::string& title, const std::string& text,
           const std::string& url, const std::string& imagePath);
void openFbPage(const std::string& id, const std::string& url);
void openFbGroup(const std::string& id, const std::string& url);
void openInstagram(const std::string& account);

}  // namespace zumbra
