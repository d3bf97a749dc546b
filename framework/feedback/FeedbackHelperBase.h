#pragma once

// What the feedback form asks of its app: layouts, options, texts for the report, messages and limits. The
// form itself knows nothing of the game.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/util/Json.h"

namespace qelvar {

class FeedbackHelperBase {
public:
    /// Layout of the add-picture button; empty when the form offers no pictures.
    virtual std::string getAddPictureButtonXml() = 0;
    virtual uint8_t getBgOpacity() = 0;
    virtual std::string getDialogXml() = 0;
    virtual std::string getDialogItemXml() = 0;
    /// One label for each of `getOptions()`, in the same order.
    virtual std::vector<std::string> getLSTROptions() = 0;
    /// The values that a report gives for the ticked rows.
    virtual const std::vector<std::string>& getOptions() = 0;
    virtual std::string getPictureItemXml() = 0;

    // Parts of the report.
    virtual std::string getOtherInfor() = 0;
    virtual std::string getValueProperties() = 0;
    virtual std::string getStatusProperties() = 0;
    virtual std::string getTimeProperties() = 0;

    virtual void showErrorNoOption() = 0;
    virtual void showErrorNoPermission() = 0;
    virtual void showErrorNoEmail() = 0;
    virtual void showThanks() = 0;

    /// Of the file service that keeps the pictures.
    virtual std::string getApiKey() = 0;
    virtual std::string getToken() = 0;
    virtual std::string getFirstInstallVersion() = 0;
    /// A modal overlay while a report is on its way.
    virtual void showLoadingLayer(bool show) = 0;

    /// Parameters for the dialog's and the rows' layouts.
    virtual Json getSkinConfig();
    virtual int32_t getMaxAttachedPictureCount() { return maxAttachedPictureCount; }

    int32_t maxAttachedPictureCount = 3;

protected:
    FeedbackHelperBase() = default;
    // Helpers are never deleted through this type.
    ~FeedbackHelperBase() = default;
};

}  // namespace qelvar
