#pragma once

#include <string>

#include "server/Accounts.h"
#include "server/ContentFolder.h"
#include "server/History.h"
#include "server/UpdateOffer.h"

namespace server {

/// What the paths work on. Requests are handled side by side, so each part is safe on any thread.
struct Backend {
    ContentFolder content;
    Accounts accounts;
    History<Json> events;
    History<std::string> batchDigests;
    UpdateOffer updateOffer;
    /// Feedback reports and rating comments, as they came.
    History<Json> feedback;
    /// Given to the senders of feedback pictures.
    History<std::string> uploadTokens;
    /// The MD5 digests of the pictures that have come.
    History<std::string> uploadedPictures;
};

}  // namespace server
