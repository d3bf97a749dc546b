#pragma once

// The game's own settings of the build, beside those the framework needs in framework/AppHooks.h.

/// One line: the sign, the year, the publisher and its notice.
extern const char kCopyright[];
