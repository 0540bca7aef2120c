// The barriers drawn in an arena: nothing of them shows in or through the ground, at any angle of
// the plank's turn and at any moment of the wall's rise and sink.
#include <string>

#include "content/Content.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/scenes/ArenaPieces.hpp"
#include "content/templates/ArenaTemplates.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "game/combat/arena/BarrierController.hpp"
#include "support/UiTest.hpp"

using namespace eng;

namespace {

/// The ground band's top row on a 1280 x 720 screen (the arena's centre is the screen's).
constexpr int kGroundRow = 360 + static_cast<int>(content::kGroundTop);

class BarrierLookTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        content::registerAll();
        loadScene([](Scene&) {
            content::applyArenaCollisions();
            content::ui::Canvases c = content::ui::canvases();
            content::arenaBackdrop(c);
        });
        step();
        ground_ = render();
    }

    GameObject& place(const char* name) {
        GameObject& o = instantiate(*Resources::loadTemplate(name), findInScene("ArenaCanvas/ArenaSafe"));
        o.transform().setLocalPosition({0, content::kGroundTop, 0});
        return o;
    }

    /// Pixels of the ground band, a little below its top edge, that differ from the empty arena's.
    int changedInGround(const Renderer& r) const {
        int n = 0;
        for (int y = 0; y < kGroundRow - 2; ++y)
            for (int x = 440; x < 840; ++x)
                n += !testing_support::sameColor(pixelAt(r, x, y), pixelAt(*ground_, x, y));
        return n;
    }
    /// The lowest world point of every collider and picture of the barrier.
    static float lowest(const GameObject& barrier) {
        float low = 1e9f;
        for (GameObject* o : barrier.allDescendants())
            if (o->activeInHierarchy() && o->get<Image>())
                for (Vec2 corner : o->rectTransform()->worldCorners()) low = std::min(low, corner.y);
        return low;
    }

    std::unique_ptr<Renderer> ground_;
};

TEST_F(BarrierLookTest, TheTurningPlankStaysAboveTheGroundAtEveryAngle) {
    GameObject& barrier = place(content::kBarrierRotateTemplate);
    const int turnFrames = static_cast<int>(360 / content::kBarrierTurnSpeed * 60);
    for (int frame = 0; frame <= turnFrames; ++frame) {
        step();
        SCOPED_TRACE(frame);
        ASSERT_GT(lowest(barrier), content::kGroundTop - 0.5f);
        if (frame % 20 == 0) {
            auto r = render();
            EXPECT_EQ(changedInGround(*r), 0);
            if (frame == 0) keepForLooking(*r, "barrier-rotate");
        }
    }
}

TEST_F(BarrierLookTest, TheWallShowsOnlyAboveTheGroundAsItRisesAndSinks) {
    GameObject& barrier = place(content::kBarrierVerticalTemplate);
    Ref<GameObject> alive = barrier;
    for (int frame = 0; frame < 90; frame += 6) {
        step(6);
        EXPECT_EQ(changedInGround(*render()), 0) << "rising, frame " << frame;
    }
    keepForLooking(*render(), "barrier-vertical");
    barrier.get<game::BarrierController>()->End();
    for (int frame = 0; frame < 36 && alive; frame += 6) {
        step(6);
        EXPECT_EQ(changedInGround(*render()), 0) << "sinking, frame " << frame;
    }
}

}  // namespace
