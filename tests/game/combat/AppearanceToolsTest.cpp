// The fighter appearance tools: they leave a running game at once, the resizer's groups and
// shares, and the picture swap between user-interface and sprite pictures.
#include <gtest/gtest.h>

#include "content/Content.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/body/ChangeExclude.hpp"
#include "game/combat/body/StickmanImageChange.hpp"
#include "game/combat/body/StickmanImageInformation.hpp"
#include "game/combat/body/StickmanResizer.hpp"
#include "support/EngineTest.hpp"

namespace {

using eng::GameObject;
using eng::Vec2;
using game::StickmanImageChange;
using game::StickmanResizer;

class AppearanceToolsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::registerAll();
        body_ = GameObject::createTemplate("Body", true);
    }
    /// A bone rect of that length and thickness under the template body.
    eng::Ref<eng::RectTransform> bone(const char* name, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = (parent ? *parent : *body_).addChild(name, true);
        o.rectTransform()->setSizeDelta(size);
        return o.rectTransform();
    }
    /// A body part of that size with a user-interface picture node.
    GameObject& part(const char* name, Vec2 size) {
        GameObject& o = bone(name, size)->gameObject();
        eng::instantiate(*eng::Resources::loadTemplate(StickmanImageChange::kCanvasImage), &o)
            .setName(StickmanImageChange::kCanvasImage);
        return o;
    }
    std::unique_ptr<GameObject> body_;
};

TEST_F(AppearanceToolsTest, ToolsLeaveARunningGameAndTheMarkerStays) {
    GameObject& o = make("Fighter");
    o.add<StickmanImageChange>();
    o.add<StickmanResizer>();
    o.add<game::StickmanImageInformation>();
    o.add<game::ChangeExclude>();
    step();
    EXPECT_EQ(o.get<StickmanImageChange>(), nullptr);
    EXPECT_EQ(o.get<StickmanResizer>(), nullptr);
    EXPECT_EQ(o.get<game::StickmanImageInformation>(), nullptr);
    EXPECT_NE(o.get<game::ChangeExclude>(), nullptr);
}

TEST_F(AppearanceToolsTest, ResizerSharesTheTrunkAndResizesOnlyTheGroupsThatChanged) {
    StickmanResizer& r = body_->add<StickmanResizer>();
    r.Pelvis = bone("Pelvis", {1, 1});
    r.BackBone = bone("BackBone", {1, 1});
    r.Shoulder = bone("Shoulder", {1, 1});
    r.LeftLeg = bone("LeftLeg", {1, 1});
    r.RightLeg = bone("RightLeg", {1, 1});
    r.LeftArm = bone("LeftArm", {1, 1});
    r.LeftFoot = bone("LeftFoot", {1, 1});

    r.UpdateSize();  // nothing differs from what it last applied (the defaults)
    EXPECT_EQ(r.Pelvis->size(), (Vec2{1, 1}));

    r.bodyRatio = {1, 2, 1};
    r.bodySize = {12, 40};
    r.UpdateSize();
    EXPECT_EQ(r.Pelvis->size(), (Vec2{10, 12}));
    EXPECT_EQ(r.BackBone->size(), (Vec2{20, 1}));  // thickness left as authored
    EXPECT_EQ(r.Shoulder->size(), (Vec2{10, 1}));
    EXPECT_EQ(r.LeftArm->size(), (Vec2{1, 1}));

    r.Pelvis->setSizeDelta({1, 1});
    r.legSize = 33;
    r.UpdateSize();
    EXPECT_EQ(r.LeftLeg->size(), (Vec2{33, 1}));
    EXPECT_EQ(r.RightLeg->size(), (Vec2{33, 1}));
    EXPECT_EQ(r.Pelvis->size(), (Vec2{1, 1}));  // the trunk did not change again
    EXPECT_EQ(r.LeftFoot->size(), (Vec2{1, 1}));

    // Shares that add up to nothing keep the trunk's lengths rather than divide by zero.
    eng::log::Capture log;
    r.bodyRatio = {0, 0, 0};
    r.UpdateSize();
    EXPECT_EQ(r.Pelvis->size(), (Vec2{1, 12}));
    EXPECT_EQ(log.count(eng::log::Level::Warning), 1);

    // Sizes keep the rect's anchors: a stretched rect takes the size over them.
    GameObject& frame = body_->addChild("Frame", true);
    frame.rectTransform()->setSizeDelta({200, 100});
    r.Head = bone("Head", {0, 0}, &frame);
    r.Head->setAnchors({0, 0}, {1, 1});
    r.headSize = {30, 60};
    r.UpdateSize();
    EXPECT_EQ(r.Head->size(), (Vec2{60, 30}));
    EXPECT_EQ(r.Head->anchorMax(), (Vec2{1, 1}));
}

TEST_F(AppearanceToolsTest, PicturesSwapBetweenInterfaceAndSpriteForms) {
    StickmanImageChange& tool = body_->add<StickmanImageChange>();
    tool.color = eng::Color::hex(0x802020);
    struct Part {
        const char* name;
        Vec2 size;
        Vec2 sprite;  ///< the sprite's size after the swap
        float scale;
    };
    // The sprite resource is 10 x 10: its thickness scales to the part's, its length spans the
    // part's length plus one thickness.
    const Part parts[] = {{"Upright", {10, 40}, {10, 50}, 1}, {"Lying", {60, 20}, {40, 10}, 2}};
    for (const Part& p : parts) part(p.name, p.size).transform().setLocalPosition({100, 0, 0});
    GameObject& hidden = part("Hidden", {10, 10});
    hidden.setActive(false);
    GameObject& flat = part("Flat", {0, 10});

    eng::log::Capture log;
    tool.SetStickmanImage();
    step();
    EXPECT_TRUE(log.contains("no size", eng::log::Level::Warning));  // the flat part is left alone
    EXPECT_NE(flat.child(StickmanImageChange::kCanvasImage), nullptr);
    EXPECT_NE(hidden.child(StickmanImageChange::kCanvasImage), nullptr);  // inactive parts are skipped
    for (const Part& p : parts) {
        SCOPED_TRACE(p.name);
        GameObject& part = *body_->child(p.name);
        ASSERT_EQ(part.childCount(), 1);
        GameObject& sprite = *part.child(StickmanImageChange::kSpriteImage);
        auto* r = sprite.get<eng::SpriteRenderer>();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->size(), p.sprite);
        EXPECT_FLOAT_EQ(sprite.transform().localScale().x, p.scale);
        EXPECT_EQ(r->color(), tool.color);
        EXPECT_EQ(sprite.transform().position(), part.transform().position());  // the part's centre
        EXPECT_EQ(sprite.transform().localAngle(), 0);
    }

    tool.color = eng::Color::hex(0x208020);
    tool.SetCanvasImage();
    step();
    for (const Part& p : parts) {
        SCOPED_TRACE(p.name);
        GameObject& part = *body_->child(p.name);
        ASSERT_EQ(part.childCount(), 1);
        GameObject& node = *part.child(StickmanImageChange::kCanvasImage);
        EXPECT_EQ(node.rectTransform()->size(), p.size);  // fills the part
        for (eng::Image* picture : node.descendants<eng::Image>(true))
            EXPECT_EQ(picture->color(), tool.color);
    }
}

}  // namespace
