#pragma once

#include "framework/ads/AdListener.h"
#include "framework/dialogs/DialogBase.h"

/// Offers one hint, for an advertisement or for coins. It grants at most one, which flies to the hint button.
class HintAcquireDialog : public qelvar::DialogBase, public qelvar::exp::AdListener {
public:
    // The results.
    static constexpr int kGranted = 0;
    static constexpr int kClosed = 1;

    void onEnter() override;
    void onExit() override;

    void onRewardReceived(int unit) override;
    void onRewardFailed(int unit) override;

protected:
    void makeContent() override;

private:
    void makeFreeItemList();
    /// The offer for an advertisement, or else the one for coins. Null without its picture.
    engine::Node* makeFreeItem(bool free);

    /// Has the button's click make the dialog busy and take the step, unless it is busy already.
    void onClick(qelvar::FlatButton* button, void (HintAcquireDialog::*step)());
    void watchAd();
    void buyWithCoins();
    void close();
    void grantHint();

    bool _busy = false;
};
