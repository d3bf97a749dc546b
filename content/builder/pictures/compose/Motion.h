#pragma once

#include "content/builder/pictures/source/Element.h"
#include "content/builder/pictures/source/Geometry.h"

namespace content {

/// How a thing differs, at one moment, from how it was put.
struct Pose {
    Point offset;
    /// Degrees clockwise, about its anchor.
    double turn = 0;
    Point scale{1, 1};
    double opacity = 1;
};

/// An endless movement, as poses at equal steps from the start of a round to its end.
struct Motion {
    /// From a <motion>, begun at a share of its round so that neighbours do not move in step.
    static Motion read(const Element& definition, double phase);
    /// From a <travel>: along the route, counted from its start, facing the way and moving by `gait` if any.
    static Motion travel(const Element& step, const Polyline& route, bool facesRight, const Element* gait);

    bool isStill() const { return poses.size() == 1; }
    bool leavesItsPlace() const;
    double timeOf(size_t index) const { return seconds * index / (poses.size() - 1); }

    double seconds = 0;
    std::vector<Pose> poses{1};
};

}  // namespace content
