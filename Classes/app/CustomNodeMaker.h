#pragma once

#include "framework/layout/NodeMaker.h"

namespace qelvar {

/// The maker of all the game's layouts. It adds the game's own element types to the framework's.
class CustomNodeMaker : public NodeMaker {
public:
    engine::Node* makeCustomNode(const Json& element) override;
};

}  // namespace qelvar

/// The standard button in the element's "style" and "size"; null, with a log line, for an unknown style.
qelvar::FlatButton* createCommonButton(const Json& element);
