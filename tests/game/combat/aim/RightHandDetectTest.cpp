// The right-hand signal: raised once when a scene loads for a right-handed player, never for a
// left-handed one, and the component goes either way.
#include <gtest/gtest.h>

#include <optional>

#include "engine/store/PreferenceStore.hpp"
#include "game/combat/aim/RightHandDetectCallback.hpp"
#include "game/foundation/save/GamePref.hpp"
#include "support/EngineTest.hpp"

namespace {

// Loads a scene holding one detector for three stored hand choices and counts how often its
// listener runs. The fixture puts in an in-memory preference store before the test and takes it
// out after the engine's own tear-down, so that tear-down still finds a store in place.
class RightHandDetect : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::setStore(eng::PreferenceStore::inMemory());
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::setStore(nullptr);
    }
};

TEST_F(RightHandDetect, RaisedOnceForARightHandedPlayerOnly) {
    struct Case {
        const char* what;
        std::optional<bool> leftHand;  // none: never chosen
        int raised;
    };
    const Case cases[] = {
        {"right-handed", false, 1}, {"left-handed", true, 0}, {"never chosen: left", std::nullopt, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store per case keeps the second case's saved true from reaching the third, which
        // must run on the default and not on a stored choice.
        eng::setStore(eng::PreferenceStore::inMemory());
        if (c.leftHand) game::GamePref::setLeftHand(*c.leftHand);
        int raised = 0;
        eng::Ref<game::RightHandDetectCallback> detector;
        loadScene([&](eng::Scene&) {
            auto& d = make("Hud").add<game::RightHandDetectCallback>();
            d.onRightHand.addListener([&] { ++raised; });
            detector = d;
        });
        step(3);
        EXPECT_EQ(raised, c.raised);
        EXPECT_FALSE(detector.alive());
    }
}

}  // namespace
