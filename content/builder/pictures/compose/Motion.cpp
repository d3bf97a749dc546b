/*
 * Turns the values listed in an element into a closed round of poses. `poseAt` mixes the values
 * for one share of the round; `read` samples it at equal steps, while `travel` walks a route and
 * lays the poses of a gait, if there is one, over it. Both add a last pose that closes the round.
 */
#include "content/builder/pictures/compose/Motion.h"

#include "content/builder/pictures/source/Shape.h"

namespace content {
namespace {

constexpr int kStepsOfARound = 16;
constexpr double kTravelStep = 0.125;
constexpr double kLongestTravel = 240;
/// How long a traveller takes to appear at the start of an open route, and to vanish at its end.
constexpr double kFadeSeconds = 0.6;

/// The values are spread evenly over the round, of which `share` has passed.
Point valueAt(const Polyline& values, double share, bool isLinear) {
    // Three values at share 0.75 give position 1.5, halfway from the second to the third. At share
    // 1 the next index would be past the end, hence the min below.
    const double position = share * (values.size() - 1);
    const size_t index = static_cast<size_t>(position);
    const double rest = position - index;
    return mix(values[index], values[std::min(index + 1, values.size() - 1)],
               isLinear ? rest : (1 - std::cos(radians(180 * rest))) / 2);
}

Pose poseAt(const Element& motion, double share) {
    const bool isLinear = motion.flag("linear");
    const auto pair = [&](const char* key, Point still) {
        return motion.has(key) ? valueAt(readPoints(motion, key), share, isLinear) : still;
    };
    const auto single = [&](const char* key, double still) {
        if (!motion.has(key)) return still;
        Polyline values;
        for (const double value : motion.numbers(key)) values.push_back({value, 0});
        return valueAt(values, share, isLinear).x;
    };
    return {pair("move", {}), single("rotate", 0), pair("scale", {1, 1}), single("opacity", 1)};
}

double fraction(double number) {
    return number - std::floor(number);
}

}  // namespace

Motion Motion::read(const Element& definition, double phase) {
    // What spins goes on from where its round ended.
    const double spin = poseAt(definition, 1).turn - poseAt(definition, 0).turn;
    const int first = static_cast<int>(phase * kStepsOfARound);
    Motion motion{definition.positive("seconds"), {}};
    // With phase 0.5 the steps run from 8 to 24; from step 16 on the shares start again at 0, and
    // `spin` is added so that the turn does not jump back.
    for (int step = first; step <= first + kStepsOfARound; ++step) {
        Pose& pose = motion.poses.emplace_back(poseAt(definition, fraction(1.0 * step / kStepsOfARound)));
        pose.turn += spin * (step / kStepsOfARound);
    }
    return motion;
}

Motion Motion::travel(const Element& step, const Polyline& route, bool facesRight, const Element* gait) {
    Motion motion{step.positive("seconds"), {}};
    if (motion.seconds > kLongestTravel) step.fail("a journey takes 240 seconds at most");
    Polyline way = route;
    if (step.flag("back")) way.insert(way.end(), route.rbegin() + 1, route.rend());
    const bool isOpen = (way.back() - way.front()).length() > 1;
    way = evenlyAlong(way, lengthOf(way) * kTravelStep / motion.seconds);

    const size_t steps = way.size() - 1;
    const size_t first = static_cast<size_t>(fraction(step.number("start", 0)) * steps);
    // Whole rounds of the gait fit into the journey: 10 seconds with a gait of 3 make 4 rounds,
    // each a little faster.
    const double gaitRounds = gait ? std::ceil(motion.seconds / gait->positive("seconds")) : 0;
    for (size_t count = 0; count <= steps; ++count) {
        // The last count returns to `first`; the index stays below `steps`, so there is always a
        // point after it.
        const size_t index = (first + count) % steps;
        Pose pose = gait ? poseAt(*gait, fraction(gaitRounds * index / steps)) : Pose();
        pose.offset = pose.offset + way[index] - way.front();
        if ((way[index + 1].x > way[index].x) != facesRight) pose.scale.x *= -1;
        // From step 5 on it is fully visible, since 5 * 0.125 exceeds 0.6 seconds.
        if (isOpen)
            pose.opacity *= std::min(1.0, std::min(index, steps - 1 - index) * kTravelStep / kFadeSeconds);
        motion.poses.push_back(pose);
    }
    return motion;
}

bool Motion::leavesItsPlace() const {
    return std::ranges::any_of(poses, [](const Pose& pose) { return pose.offset.length() > 0; });
}

}  // namespace content
