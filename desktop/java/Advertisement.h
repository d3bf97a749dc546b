#pragma once

namespace desktop {

/// One advertisement that the game has asked for, told to it as the Java part would tell it. The host that
/// takes it decides when and how it ends: with `open` and then `close`, or with `fail`. Engine thread only.
class Advertisement {
public:
    explicit Advertisement(int unit);

    bool isRewarded() const { return _rewarded; }

    /// The game goes to the background until `close`.
    void open() const;
    void close(bool watchedToTheEnd) const;

    /// The game has no way to hear this of an interstitial.
    void fail() const;

private:
    bool _rewarded;
};

}  // namespace desktop
