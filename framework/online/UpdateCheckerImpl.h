#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "framework/online/UpdateChecker.h"
#include "framework/util/Json.h"

namespace qelvar {

/// One check: its request, the offer that it got, and whether and how to show it. There is at most one, and
/// it ends once its dialog is up.
class UpdateCheckerImpl {
public:
    /// Null when there is no check.
    static UpdateCheckerImpl* current();
    static void startCurrent();

    void start();
    /// Whether the reply holds an offer that may be shown.
    static bool verifyResponse(const Json& reply);
    bool showIfAny(UpdateDialogFactory factory);

private:
    void onReply(bool ok, const std::string& text);
    /// May end this check.
    void doShowDialog();

    /// The reply's "result"; null until a usable one came.
    Json _offer;
    bool _showWanted = false;
    UpdateDialogFactory _dialogFactory;
};

}  // namespace qelvar
