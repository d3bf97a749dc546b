/*
 * Checks that a singleton can be fetched from its own onCreated, and that an engine restart
 * replaces it with a fresh one.
 */
#include "engine/core/Singleton.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using SingletonTest = tests::EngineTest;

struct Keeper {
    void onCreated() { ++singleton<Keeper>().uses; }

    int uses = 0;
    RefPtr<Node> node = makeRef<Node>();
};

TEST_F(SingletonTest, MayAskForItselfWhileItLoadsAndEndsWithTheEngine) {
    // onCreated has already counted one use on this same object, so the increment gives 2.
    EXPECT_EQ(++singleton<Keeper>().uses, 2);
    restartEngine();
    EXPECT_EQ(singleton<Keeper>().uses, 1);
}

}  // namespace
