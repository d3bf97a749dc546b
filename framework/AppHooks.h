#pragma once

// All that the framework needs of its app; the app defines these in Classes/app/. The build's settings are
// all declared here, though the framework itself reads neither kPrivacyUrl, kTermsUrl nor kFileApiKey: only
// the app and the bridge do.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/util/Json.h"

// ---- Settings of the build

/// The game server's API; every server path is appended to it.
extern const char kBaseUrl[];

namespace qelvar {

extern const char kFeedbackUrl[];
extern const char kGetTokenUrl[];
extern const char kPreUploadFileUrl[];
extern const char kUploadFileUrl[];
extern const char kPrivacyUrl[];
extern const char kTermsUrl[];
/// The store's page of an app, up to the query's first parameter: "https://host/store/apps/details?".
extern const char kStoreDetailsUrl[];
/// Mixed into the signature of feedback reports.
extern const char kMd5Key[];
/// Of the file service that keeps the pictures of feedback reports.
extern const char kFileApiKey[];
/// Typed into the hidden password dialog, it switches the cheats on.
extern const char cheatPassword[];
extern const char kEasterEggLogo[];
extern const char kEasterEggPoem[];

}  // namespace qelvar

// ---- Fonts

/// Whether the app's own font files serve the current language.
bool shouldUseTTF();

// A font file while `shouldUseTTF()`, otherwise the name of a system font.
std::string defaultFontName();
std::string defaultBoldFontName();
std::string defaultLightFontName();

std::string defaultSystemFont();
std::string defaultSystemBoldFont();
std::string defaultSystemLightFont();

// ---- The banner advertisement

/// In design points; 0 when there is none.
float getBannerAdHeight();
bool isBannerOnTop();

// ---- Analytics

/// The name itself for an event of the app's that the game server should log, and otherwise null.
const char* getZQelvarKey(const char* eventName);

namespace qelvar {

class NodeMaker;

namespace app {

void playClickSound();

/// Of the account with the game server; empty while there is none. Safe on any thread.
std::string sessionToken();
/// Of the account with the game server; 0 while there is none.
int64_t accountId();
/// The game server has rejected the session token.
void signOut();

// Analytics events. `params` is an object, or null.
void reportEvent(const std::string& name);
void reportEvent(const std::string& name, const Json& params);
/// The members of the object go with every later analytics event, until their keys are cleared.
void addCommonEventParameters(const Json& params);
void clearCommonEventParameters(const std::vector<std::string>& keys);

/// The maker that layouts are built with, which knows the app's own element types.
std::unique_ptr<NodeMaker> newNodeMaker();

}  // namespace app

}  // namespace qelvar
