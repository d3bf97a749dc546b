/*
 * Checks that objects owned by callbacks still waiting at shutdown are destroyed while the
 * director and the texture cache are running. One callback is left with each of five services, and
 * the restart then has to release them all.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineTest.h"

using namespace engine;

using EngineShutdownTest = tests::EngineTest;

TEST_F(EngineShutdownTest, WhatPendingCallbacksOwnGoesWhileTheServicesAreStillThere) {
    struct Tenant : Node {
        explicit Tenant(std::vector<std::string>& served) : served(served) {}
        ~Tenant() override {
            // A tenant destroyed too late leaves no name, so the final comparison shows which
            // service let go too late or not at all.
            if (Director::ifRunning() && TextureCache::ifRunning()) served.push_back(name());
        }
        std::vector<std::string>& served;
    };
    std::vector<std::string> served;
    const auto callbackOwning = [&](std::string name) {
        auto tenant = makeRef<Tenant>(served);
        tenant->setName(std::move(name));
        // The closure holds the last reference once this function returns. It takes any arguments,
        // so it fits every callback type below.
        return [tenant](auto&&...) {};
    };
    config.offline = true;
    restartEngine();

    scene->scheduleOnce("later", 1, callbackOwning("timer"));
    scene->runAction(act::call(callbackOwning("action")));
    Scheduler::shared().post(callbackOwning("posted"));
    Input::shared().addFixedListener(makeAuto<CustomListener>("event", callbackOwning("listener")), 1);
    HttpRequest request;
    request.url = "http://game.example/";
    request.onResponse = callbackOwning("request");
    HttpClient::shared().send(std::move(request));

    restartEngine();
    EXPECT_THAT(served, testing::UnorderedElementsAre("timer", "action", "posted", "listener", "request"));
}
