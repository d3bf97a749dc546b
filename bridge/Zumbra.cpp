#include "bridge/SocialPlatform.h"
