// Sprites, lines, trails and particles drawn in software, and their place in the drawing order.
#include <gtest/gtest.h>

#include "engine/core/Objects.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "support/UiTest.hpp"

namespace {
using eng::Color;
using eng::Vec2;
using testing_support::sameColor;

const Color kBack = Color::hex(0x000000);
const Color kRed = Color::hex(0xff0000);
const Color kBlue = Color::hex(0x0000ff);

class WorldRenderersTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        make("Camera").add<eng::Camera>().setClearColor(kBack);
        eng::SpriteRegistry::addProcedural("test.square", 100, 100,
                                           [](eng::Painter& p, Vec2 s) { p.fillRoundedRect({0, 0, s.x, s.y}, 0, Color::white()); });
    }
    eng::SpriteRenderer& square(const std::string& name, Vec2 at, Color color) {
        auto& r = make(name).add<eng::SpriteRenderer>();
        r.setSprite(eng::SpriteRegistry::load("test.square"));
        r.setColor(color);
        r.transform().setPosition(at);
        r.transform().setLocalScale({100, 100});  // 100 px at 100 px per unit: one unit, scaled to 100
        return r;
    }
};

TEST_F(WorldRenderersTest, SpritesSortByOrderThenCreationAndUnderCanvasesByHierarchy) {
    auto& red = square("Red", {0, 0}, kRed);
    red.setSortingOrder(5);
    square("Blue", {50, 0}, kBlue);  // created later but sorted lower
    step();
    auto r = render();
    EXPECT_TRUE(sameColor(pixelAt(*r, 640 + 25, 360), kRed));
    EXPECT_TRUE(sameColor(pixelAt(*r, 640 + 75, 360), kBlue));
    EXPECT_TRUE(sameColor(pixelAt(*r, 640 - 60, 360), kBack));

    // Under a canvas a renderer without its own order draws at its sibling position.
    auto& c = canvas("Canvas", 10);
    auto& blood = make("Blood", &c.gameObject()).add<eng::SpriteRenderer>();
    blood.setSprite(eng::SpriteRegistry::load("test.square"));
    blood.setColor(Color::hex(0x00ff00));
    blood.transform().setLocalScale({100, 100});
    image("Cover", c.gameObject(), {}, {40, 40}, Color::white());
    EXPECT_FALSE(blood.isSortedItem());
    step();
    r = render();
    EXPECT_TRUE(sameColor(pixelAt(*r, 640, 360), Color::white()));
    EXPECT_TRUE(sameColor(pixelAt(*r, 640 + 30, 360), Color::hex(0x00ff00)));
}

TEST_F(WorldRenderersTest, FlipMirrorsTheSprite) {
    eng::SpriteRegistry::addProcedural("test.half", 100, 100, [](eng::Painter& p, Vec2 s) {
        p.fillRoundedRect({0, 0, s.x / 2, s.y}, 0, Color::white());
    });
    auto& r = make("Half").add<eng::SpriteRenderer>();
    r.setSprite(eng::SpriteRegistry::load("test.half"));
    r.transform().setLocalScale({100, 100});
    step();
    auto plain = render();
    EXPECT_TRUE(sameColor(pixelAt(*plain, 640 - 25, 360), Color::white()));
    EXPECT_TRUE(sameColor(pixelAt(*plain, 640 + 25, 360), kBack));
    r.setFlipX(true);
    auto flipped = render();
    EXPECT_TRUE(sameColor(pixelAt(*flipped, 640 - 25, 360), kBack));
    EXPECT_TRUE(sameColor(pixelAt(*flipped, 640 + 25, 360), Color::white()));
}

TEST_F(WorldRenderersTest, ASetSizeStretchesTheSpriteAroundItsPivot) {
    auto& r = square("Wide", {0, 0}, kRed);
    EXPECT_EQ(r.size(), (Vec2{1, 1}));  // its own: 100 px at 100 px per unit
    r.setSize({3, 0.5f});
    step();
    auto frame = render();
    EXPECT_TRUE(sameColor(pixelAt(*frame, 640 + 140, 360), kRed));
    EXPECT_TRUE(sameColor(pixelAt(*frame, 640 + 160, 360), kBack));
    EXPECT_TRUE(sameColor(pixelAt(*frame, 640, 360 + 20), kRed));
    EXPECT_TRUE(sameColor(pixelAt(*frame, 640, 360 + 30), kBack));
}

TEST_F(WorldRenderersTest, LineInLocalSpaceFollowsItsObject) {
    auto& line = make("Line").add<eng::LineRenderer>();
    line.setPoints({{-100, 0}, {100, 0}});
    line.setWidth(20, 20);
    line.setColors(kRed, kRed);
    line.setUseWorldSpace(false);
    line.transform().setPosition(Vec2{0, 100});
    step();
    auto r = render();
    EXPECT_TRUE(sameColor(pixelAt(*r, 640, 460), kRed));
    EXPECT_TRUE(sameColor(pixelAt(*r, 640, 360), kBack));
    EXPECT_TRUE(sameColor(pixelAt(*r, 640, 460 + 15), kBack));
}

TEST_F(WorldRenderersTest, LineMaterialIsSharedByNameAndRepeatsItsTexture) {
    auto a = eng::LineMaterial::shared("test.laser");
    EXPECT_EQ(a, eng::LineMaterial::shared("test.laser"));
    eng::SpriteRegistry::addProcedural("test.stripe", 10, 10, [](eng::Painter& p, Vec2 s) {
        p.fillRoundedRect({0, 0, s.x / 2, s.y}, 0, Color::white());
    });
    a->setTexture(eng::SpriteRegistry::load("test.stripe"));
    auto& line = make("Line").add<eng::LineRenderer>();
    line.setPoints({{-100, 0}, {100, 0}});
    line.setWidth(20, 20);
    line.setMaterial(a);
    step();
    auto r = render();
    // One repeat per 20 units of length: white then dark every 10 units.
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(sameColor(pixelAt(*r, 640 - 100 + 20 * k + 5, 360), Color::white())) << k;
        EXPECT_TRUE(sameColor(pixelAt(*r, 640 - 100 + 20 * k + 15, 360), kBack)) << k;
    }
    a->setTextureOffset(0.5f);  // scrolls every line of this material by half a repeat
    r = render();
    EXPECT_TRUE(sameColor(pixelAt(*r, 640 - 100 + 5, 360), kBack));
}

TEST_F(WorldRenderersTest, TrailRecordsMovesAndDropsOldPoints) {
    auto& mover = make("Arrow");
    auto& trail = mover.add<eng::TrailRenderer>();
    trail.setTime(0.25f);
    for (int i = 0; i < 10; ++i) {
        mover.transform().setPosition(Vec2{i * 20.0f, 0});
        step();
    }
    // A quarter second is 15 frames at 60 per second: all 10 positions are still there.
    EXPECT_EQ(trail.pointCount(), 10);
    step(20);  // standing still adds nothing; the old points age out but the last
    EXPECT_LE(trail.pointCount(), 1);
    mover.setActive(false);
    trail.clear();
    EXPECT_EQ(trail.pointCount(), 0);
}

TEST_F(WorldRenderersTest, ParticlesEmitBurstsAndRateAndFinishAfterStop) {
    auto& o = make("Sparks");
    o.setActive(false);
    auto& ps = o.add<eng::ParticleSystem>();
    ps.playOnAwake = false;
    ps.looping = false;
    ps.duration = 1;
    ps.rateOverTime = 30;
    ps.bursts = {{0.5f, 20}};
    ps.startLifetime = {0.5f, 0.5f};
    ps.play();  // works on an inactive object; runs once it is active
    EXPECT_TRUE(ps.isPlaying());
    o.setActive(true);
    step(30);  // half a second: 15 from the rate, 20 from the burst, none dead yet
    EXPECT_NEAR(ps.particleCount(), 35, 1);
    step(31);
    EXPECT_FALSE(ps.isPlaying());  // one cycle, not looping
    EXPECT_TRUE(ps.isAlive());
    step(31);
    EXPECT_FALSE(ps.isAlive());
}

TEST_F(WorldRenderersTest, ParticlesFallUnderGravityAndDraw) {
    auto& o = make("Dust");
    auto& ps = o.add<eng::ParticleSystem>();
    ps.rateOverTime = 0;
    ps.startSpeed = {0, 0};
    ps.startSize = {40, 40};
    ps.gravityModifier = 1;
    ps.startColorA = ps.startColorB = kRed;
    ps.emit(1);
    auto r = render();
    EXPECT_GT(pixelAt(*r, 640, 360).r, 0.5f);
    step(30);  // half a second under 981 units/s²: about 123 units down
    r = render();
    EXPECT_LT(pixelAt(*r, 640, 360).r, 0.1f);
    EXPECT_GT(pixelAt(*r, 640, 360 - 123).r, 0.5f);
    ps.stop();
    ps.clear();
    EXPECT_FALSE(ps.isAlive());
}

}  // namespace
