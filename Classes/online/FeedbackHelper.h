#pragma once

// What the feedback form and the rate-us dialog need of this game: its layouts, reasons, messages and a
// snapshot of the player's progress for the report.

#include "framework/feedback/FeedbackHelperBase.h"

class FeedbackHelper final : public qelvar::FeedbackHelperBase {
public:
    /// Lives for the process; engine thread only.
    static FeedbackHelper* shared();

    std::string getAddPictureButtonXml() override;
    uint8_t getBgOpacity() override;
    std::string getDialogXml() override;
    std::string getDialogItemXml() override;
    std::vector<std::string> getLSTROptions() override;
    const std::vector<std::string>& getOptions() override;
    std::string getPictureItemXml() override;

    std::string getOtherInfor() override;
    std::string getValueProperties() override;
    std::string getStatusProperties() override;
    std::string getTimeProperties() override;

    void showErrorNoOption() override;
    void showErrorNoPermission() override;
    void showErrorNoEmail() override;
    void showThanks() override;

    std::string getApiKey() override;
    std::string getToken() override;
    std::string getFirstInstallVersion() override;
    void showLoadingLayer(bool show) override;
};
