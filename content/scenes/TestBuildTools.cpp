#include "content/scenes/TestBuildTools.hpp"

#include "content/look/Look.hpp"
#include "game/foundation/debug/FPSController.hpp"
#include "game/foundation/debug/TestVersionManager.hpp"
#include "game/foundation/debug/UIHideController.hpp"

namespace content {

using namespace content::ui;

void addTestBuildTools(const Canvases& c) {
    eng::GameObject::create("TestVersion").add<game::TestVersionManager>();
    c.hud->add<game::UIHideController>();
    // Starts empty, so a build whose tools removed themselves shows nothing here; the corner is
    // clear of the counters and buttons.
    eng::Text& fps = label(*c.popup, "FPS", {}, {}, look::fontSmall, look::textLight,
                           at({0, 0}, {85, 22}, {150, 36}), eng::TextAnchor::MiddleLeft);
    fps.gameObject().add<game::FPSController>().text = &fps;
}

}  // namespace content
