#pragma once

// Each topic is one source file in this folder, which adds its paths to the table.

#include <array>

#include "server/Routes.h"

namespace server {

void addAccountPaths(Routes& routes);
void addActivityPaths(Routes& routes);
void addBonusPaths(Routes& routes);
void addEventPaths(Routes& routes);
void addExperimentPaths(Routes& routes);
void addFeedbackPaths(Routes& routes);
void addFilePaths(Routes& routes);
void addLevelPaths(Routes& routes);
void addPackagePaths(Routes& routes);
void addQuantilePaths(Routes& routes);
void addUpdatePaths(Routes& routes);

inline constexpr std::array kTopics = {addAccountPaths,    addActivityPaths, addBonusPaths, addEventPaths,
                                       addExperimentPaths, addFeedbackPaths, addFilePaths,  addLevelPaths,
                                       addPackagePaths,    addQuantilePaths, addUpdatePaths};

}  // namespace server
