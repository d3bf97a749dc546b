#pragma once

#include <string>

namespace zumbra {

bool isAdReady(int unit);
/// How it ends comes back through the entry points.
void showAd(int unit, const std::string& name);

void showBanner();
void hideBanner();
/// In design points. Engine thread only.
float getBannerHeight();

bool isSubjectToGDPR();
void showGdprDialog(bool requestedByPlayer);
/// Allows the consent prompt from now on.
void enableShowGdpr();

void setGameLevelForAd(int level);
void showAdDebugUI();
/// The player's advertising lifetime value.
double getAdLTV();
int getAdTop30Count();

// The Java part sees to these by itself, so they do nothing.
void initializeAd();
void grantGdprConsent();
void revokeGdprConsent();

}  // namespace zumbra
