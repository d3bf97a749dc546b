#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "framework/nodes/Factories.h"
#include "framework/util/Json.h"

namespace qelvar {

/// All that is needed to build a screen again as it was. Each screen chooses its own keys.
class SceneState : public engine::RefCounted {
public:
    using Factory = std::function<engine::Scene*(SceneState*)>;

    /// For `makeState`.
    explicit SceneState(Factory factory);
    ~SceneState() override;

    /// A new, autoreleased screen; null when its `init` fails.
    engine::Scene* restore() { return _factory(this); }

    /// The screen's plain values, one key each; null until one is written.
    Json& values() { return *_values; }
    const Json& values() const { return *_values; }

    /// Null when `objects` has no `T` of this name.
    template <class T>
    T* object(const std::string& name) const {
        const auto entry = objects.find(name);
        return entry == objects.end() ? nullptr : dynamic_cast<T*>(entry->second.get());
    }

    /// What the screen was built from.
    std::map<std::string, engine::RefPtr<engine::RefCounted>> objects;

private:
    Factory _factory;
    std::unique_ptr<Json> _values;
};

/// An empty, autoreleased state whose `restore` makes a `T` with `init(state)`.
template <class T>
SceneState* makeState() {
    return engine::makeAuto<SceneState>([](SceneState* state) { return create<T>(state); });
}

}  // namespace qelvar
