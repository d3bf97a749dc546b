/*
 * Creates and destroys the state's `Json` here, where its full type is included.
 */
#include "framework/scenes/SceneState.h"

#include <nlohmann/json.hpp>

namespace qelvar {

SceneState::SceneState(Factory factory) : _factory(std::move(factory)), _values(std::make_unique<Json>()) {}

SceneState::~SceneState() = default;

}  // namespace qelvar
