#pragma once

/// The token by which the attribution service knows an event, or null. The tokens are settings of the build.
const char* getAdjustKey(const char* eventName);
