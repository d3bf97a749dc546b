#pragma once

#include <map>
#include <vector>

#include "framework/dialogs/DialogBase.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// What a bonus token brings. With rewards it lists the coins and hints and pays them on Claim, its only way
/// out; with none it tells that the bonus was claimed before. It stays up when the scene under it changes.
class BonusDialog : public qelvar::DialogBase {
public:
    enum class Type : int { Consumed = 0, Coin = 1, Hint = 2 };
    using Rewards = std::map<Type, int>;

    /// No rewards make the claimed-before form.
    bool init(Rewards rewards = {});
    bool isConsumed() const { return _rewards.contains(Type::Consumed); }

    /// Lets the two reward pictures go.
    static void unloadResources();
    void onExit() override;

protected:
    void makeContent() override;

private:
    void makeItems();
    void makeLabels();
    void makeButtons();
    void claim();

    Rewards _rewards;
    std::vector<engine::Sprite*> _items;
    std::vector<engine::Label*> _labels;
};
