/*
 * Checks that work runs in order on the I/O worker and that its results and captured objects come
 * back to the engine thread. waitUntilIdle covers only the work itself; completions and releases
 * need a frame after it.
 */
#include "engine/io/IoWorker.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using IoWorkerTest = EngineTest;

TEST_F(IoWorkerTest, WorkRunsInOrderAndCompletesOnTheEngineThreadEvenIfItThrows) {
    const auto engineThread = std::this_thread::get_id();
    std::vector<int> results;
    for (const int number : {1, 2, 3}) {
        IoWorker::shared().enqueueForResult(
            [=] {
                EXPECT_NE(std::this_thread::get_id(), engineThread);
                // The exception is logged and the completion still runs, with the default result
                // 0, hence 1, 0, 3.
                if (number == 2) throw std::runtime_error("no luck");
                return number;
            },
            [&](int result) {
                EXPECT_EQ(std::this_thread::get_id(), engineThread);
                results.push_back(result);
            });
    }
    IoWorker::shared().waitUntilIdle();
    EXPECT_TRUE(results.empty());
    runFrames();
    EXPECT_THAT(results, ElementsAre(1, 0, 3));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("no luck")));
}

TEST_F(IoWorkerTest, WhatATaskHoldsIsReleasedOnTheEngineThread) {
    const auto node = makeRef<Node>();
    IoWorker::shared().enqueue([node] {});
    IoWorker::shared().waitUntilIdle();
    // One reference is the test's own. The other belongs to the finished task, which holds it
    // until the next frame so that the node is never released on the worker.
    EXPECT_EQ(node->referenceCount(), 2);
    runFrames();
    EXPECT_EQ(node->referenceCount(), 1);
}

}  // namespace
}  // namespace tests
