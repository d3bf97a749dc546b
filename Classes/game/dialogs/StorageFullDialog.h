#pragma once

#include "framework/dialogs/DialogBase.h"

/// Says that the device has no room for a picture.
class StorageFullDialog : public qelvar::DialogBase {
protected:
    void makeContent() override;
};
