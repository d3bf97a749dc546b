#pragma once

class ResourcePkg;

class OnlineResListener {
public:
    /// A download of the package has arrived. It may have been rejected: `OnlineResManager::loadRes` tells
    /// which version is current.
    virtual void onResourceUpdated(ResourcePkg* package) = 0;

protected:
    ~OnlineResListener() = default;
};
