// Painted sprites are cached for the whole run, while other resources still go when unused.
#include <gtest/gtest.h>

#include "engine/core/Resources.hpp"
#include "engine/render/SpriteRegistry.hpp"

namespace {

using eng::Color;
using eng::Resources;
using eng::SpriteRegistry;
using eng::Vec2;

TEST(SpriteCache, PaintedSpriteIsPaintedOnceAcrossReleasesAndKeepsItsPixels) {
    static int paints = 0;  // the registry keeps the painter for the run: nothing of this frame to capture
    SpriteRegistry::addProcedural("test.cached", 8, 4, [](eng::Painter& p, Vec2 s) {
        ++paints;
        p.fillRoundedRect({0, 0, s.x / 2, s.y}, 0, Color::hex(0x204080));
    });
    const void* first = SpriteRegistry::load("test.cached").get();  // nobody holds it after this line
    Resources::releaseUnused();
    auto again = SpriteRegistry::load("test.cached");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again.get(), first);
    EXPECT_EQ(paints, 0) << "painted before anything looked at it";
    EXPECT_EQ(again->size(), (Vec2{8, 4}));
    EXPECT_EQ(again->pixels().width(), 8);
    EXPECT_EQ(again->pixels().at(1, 2), Color::hex(0x204080));
    EXPECT_EQ(again->pixels().at(6, 2).a, 0);
    EXPECT_EQ(paints, 1);
}

TEST(SpriteCache, OtherResourcesAreStillBuiltAgainOnceUnused) {
    static int builds = 0;
    Resources::add<int>("test.counted", [] { return std::make_shared<int>(++builds); });
    auto held = Resources::load<int>("test.counted");
    Resources::releaseUnused();
    EXPECT_EQ(*Resources::load<int>("test.counted"), 1);  // still held: the same one
    held.reset();
    Resources::releaseUnused();
    EXPECT_EQ(*Resources::load<int>("test.counted"), 2);
}

}  // namespace
