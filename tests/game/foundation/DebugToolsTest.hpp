#pragma once
// Fixture for the debug tools, shared by the release tests and the test-build program: a fresh
// in-memory store and a small screen carrying every tool.
#include "engine/input/InputScript.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/foundation/debug/BloodTestSwitchController.hpp"
#include "game/foundation/debug/DebugView.hpp"
#include "game/foundation/debug/FPSController.hpp"
#include "game/foundation/debug/TestVersionManager.hpp"
#include "game/foundation/debug/UIHideController.hpp"
#include "support/UiTest.hpp"

namespace debug_tools_test {

using testing_support::sameColor;

class DebugToolsTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        eng::setStore(eng::PreferenceStore::inMemory());
    }
    void TearDown() override {
        UiTest::TearDown();
        eng::setStore(nullptr);
    }

    /// What the screen holds.
    struct Tools {
        eng::GameObject* switchboard = nullptr;
        eng::GameObject* panel = nullptr;    ///< marked for hiding
        eng::GameObject* buttons = nullptr;  ///< marked too, with a transparency group of its own
        eng::GameObject* blood = nullptr;    ///< the particles' object
        eng::GameObject* fps = nullptr;      ///< the frame-rate text's object
        eng::GameObject* debug = nullptr;    ///< the debug view's object
    };
    /// A canvas with two marked panels, the switchboard, blood particles, the frame rate and a debug
    /// view, built as a scene would (the fields set before the tools wake).
    Tools screen() {
        Tools s;
        eng::GameObject& root = canvas("Canvas").gameObject();
        s.switchboard = &make("Switchboard");
        s.switchboard->setActive(false);
        s.switchboard->add<game::TestVersionManager>();

        s.panel = &image("Panel", root, {0, 0}, {200, 100}, eng::Color::white()).gameObject();
        s.buttons = &image("Buttons", root, {0, -200}, {200, 100}, eng::Color::white()).gameObject();
        s.buttons->add<eng::CanvasGroup>().setAlpha(0.5f);
        s.panel->setActive(false);
        s.buttons->setActive(false);
        s.panel->add<game::UIHideController>();
        s.buttons->add<game::UIHideController>();

        eng::GameObject& effect = make("BloodEffect");
        effect.setActive(false);
        s.blood = &effect.addChild("Particles");
        auto& blood = effect.add<game::BloodTestSwitchController>();
        blood.particle = &s.blood->add<eng::ParticleSystem>();

        s.fps = &rect("FPS", root, {1, 1}, {-80, -30}, {160, 40});
        s.fps->setActive(false);
        auto& fpsText = s.fps->add<eng::Text>();
        s.fps->add<game::FPSController>().text = &fpsText;
        rect("AfterFPS", root, {0, 0}, {0, 0}, {10, 10});

        s.debug = &rect("Debug", root, {0, 0}, {100, 30}, {200, 40});
        s.debug->setActive(false);
        s.debug->add<eng::Text>().setText("");
        s.debug->add<game::DebugView>();

        for (eng::GameObject* o : {s.switchboard, s.panel, s.buttons, &effect, s.fps, s.debug})
            o->setActive(true);
        return s;
    }
    /// Presses a key in the next frame and runs two frames.
    void press(eng::Key key) {
        play(eng::InputScript().key(0, key));
        step(2);
    }
    static float alpha(const eng::GameObject& o) {
        auto* group = o.get<eng::CanvasGroup>();
        return group ? group->alpha() : 1;
    }
    static int showUI() { return eng::store().getInt("ShowUI", -1); }
    static int bloodType() { return eng::store().getInt("BloodType", -1); }
};

}  // namespace debug_tools_test
