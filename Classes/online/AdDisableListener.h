#pragma once

/// Hears when advertisements are switched off. It must leave `AdManager` before it is destroyed.
class AdDisableListener {
public:
    virtual void onAdDisabled() = 0;

protected:
    ~AdDisableListener() = default;
};
