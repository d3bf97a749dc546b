#pragma once

#include <memory>
#include <string>

#include "desktop/host/GlSurface.h"
#include "desktop/host/TempFolder.h"
#include "engine/Engine.h"
#include "engine/Host.h"
#include "engine/scene/Scene.h"

namespace fuzz {

/// The least engine that the readers need: real GL with no display, folders of its own that are deleted with
/// it, and a clock that moves only when told. One to a process, made on first use and kept to the end, so
/// that each input costs only its reading.
class FuzzEngine : public engine::Host {
public:
    static FuzzEngine& shared();

    /// Ends in "/"; what a target writes there is its own to overwrite.
    std::string scratchFolder() const { return _folder.path() + "scratch/"; }
    /// Empty but for what a target puts there.
    engine::Scene& scene() const { return *_scene; }
    /// One frame, walked and batched without pixels.
    void runFrame(float seconds = kFrameSeconds);

    engine::Size frameSize() const override { return _surface.pixelSize(); }
    float dotsPerInch() const override { return kDotsPerInch; }
    std::string languageTag() const override { return "en"; }
    void openUrl(const std::string&) override {}
    void setTextInputArea(std::optional<engine::Rect>) override {}
    void quit() override {}

private:
    static constexpr float kDotsPerInch = 160;
    static constexpr float kFrameSeconds = 1.0f / 60;

    FuzzEngine();

    desktop::TempFolder _folder;
    desktop::GlSurface _surface;
    std::unique_ptr<engine::Engine> _engine;
    engine::RefPtr<engine::Scene> _scene;
};

}  // namespace fuzz
