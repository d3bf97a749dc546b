#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// Looks at a scene without changing it. A transition's two scenes count as its children.
namespace tests {

/// Throws a `CommandError` when there is none.
const engine::Node& runningScene();

nlohmann::json describeNode(const engine::Node& node);

/// With `children`, in drawing order, all the way down.
nlohmann::json describeTree(const engine::Node& root);

/// The visible nodes whose class, name or text is `what`, in drawing order.
std::vector<const engine::Node*> findNodes(const engine::Node& root, const std::string& what);

}  // namespace tests
