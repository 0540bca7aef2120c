#pragma once
// Fixture for tests that run the real engine headless: a fresh platform per test, a scene built
// from a lambda, frames stepped on the virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Platform.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/InputScript.hpp"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::log::setQuiet(true);
        eng::PlatformOptions options;
        options.headless = true;
        options.engine.virtualClock = true;
        options.engine.seed = 12345;
        platform_ = eng::Platform::start(options);
        ASSERT_TRUE(platform_);
    }
    void TearDown() override { platform_.reset(); }

    eng::Engine& engine() { return platform_->engine(); }
    /// Runs n frames.
    void step(int frames = 1) { engine().step(frames); }
    /// Runs frames until the test holds or `maxFrames` ran; returns whether it held.
    bool stepUntil(const std::function<bool()>& test, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (test()) return true;
            engine().frame();
        }
        return test();
    }
    /// A root object in the active scene.
    eng::GameObject& make(std::string name, eng::GameObject* parent = nullptr, bool rect = false) {
        return eng::GameObject::create(std::move(name), parent, rect);
    }
    /// Registers a scene under a fresh name and loads it now; returns the name.
    std::string loadScene(std::function<void(eng::Scene&)> builder) {
        static int next = 1000;
        std::string name = "Test" + std::to_string(next);
        eng::Scenes::add(name, next++, std::move(builder));
        eng::Scenes::loadNow(name);
        return name;
    }
    /// Feeds input from the next frame on.
    void play(eng::InputScript script) { engine().setScript(std::move(script)); }

private:
    std::unique_ptr<eng::Platform> platform_;
};

}  // namespace testing_support
