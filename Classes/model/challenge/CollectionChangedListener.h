#pragma once

class CollectionChangedListener {
public:
    /// The challenge catalogue has been read again, or the packs that it was waiting for have arrived.
    virtual void onChallengeCollectionChanged() = 0;

protected:
    ~CollectionChangedListener() = default;
};
