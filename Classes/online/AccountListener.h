#pragma once

/// Hears when the player signs in or out. It must leave `AccountStore` before it is destroyed.
class AccountListener {
public:
    virtual void onAccountChanged() = 0;

protected:
    ~AccountListener() = default;
};
