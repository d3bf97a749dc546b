#pragma once

#include "Classes/model/packages/ZipResLoader.h"
#include "engine/skeleton/SkeletonFiles.h"

/// Has skeleton and atlas files read from the current package first, and else from the usual files. It is
/// the engine's reader of those from its first use on. Engine thread only.
class CustomSpineExtension : public engine::SkeletonFileReader {
public:
    CustomSpineExtension();
    ~CustomSpineExtension() override;

    static CustomSpineExtension& shared();

    /// Null when there is none, or it is gone: the package is not owned.
    ZipResLoader* getResLoader() const { return _resLoader.get(); }
    void setResLoader(ZipResLoader* loader) { _resLoader = loader; }

    std::optional<engine::Bytes> read(const std::string& path) override;

private:
    engine::WeakPtr<ZipResLoader> _resLoader;
};
