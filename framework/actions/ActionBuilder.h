#pragma once

// Animations that are described as data: see docs/formats/actions.md. An element is in the form that
// `xmlToJson` gives. What cannot be understood is left out, and nothing here throws.

#include <functional>
#include <map>
#include <string>

#include "engine/actions/Action.h"
#include "framework/util/Json.h"

namespace qelvar {

/// What "CallFunc" elements may call, by name. An action keeps a copy of the one that it names.
using ActionCallbacks = std::map<std::string, std::function<void()>>;

enum class ActionGroup { Sequence, Spawn };

// ---- Building. The results are autoreleased.

/// With the element's ease and repetition. Null for an unknown type, or one that lacks what it needs.
engine::Action* makeAction(const Json& element, const ActionCallbacks& callbacks = {});

/// The action itself when the element names no known ease.
engine::Action* makeActionEase(const Json& element, engine::Action* action);

/// Of the element's children; null when none of them gives an action.
template <ActionGroup kind>
engine::Action* makeActionGroup(const Json& element, const ActionCallbacks& callbacks = {});

/// `makeAction` of the root of `path` + ".xml".
engine::Action* createActionWithXml(const std::string& path, const ActionCallbacks& callbacks = {});

// ---- Running. A null node is ignored; a clipping node's actions run on its stencil.

/// Applies those of the state attributes ("pos", "scale", "opacity" and so on) that the element has.
void initNodeState(engine::Node* node, const Json& element);

/// Runs one action element.
void runAction(engine::Node* node, const Json& element, const ActionCallbacks& callbacks = {});

/// Runs an "Action" or an "ActionSet": sets the first state of each of its targets, and starts it.
void runActionWithJson(engine::Node* node, const Json& root, const ActionCallbacks& callbacks = {});

// The same from the file `path` + ".xml".
void runActionWithXml(engine::Node* node, const std::string& path, const ActionCallbacks& callbacks = {});
void runActionWithXml(engine::Node* node, const std::string& path, const Json& params,
                      const ActionCallbacks& callbacks = {});

}  // namespace qelvar
