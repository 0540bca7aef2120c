// The characters' shop previews play the skill their skin brings into a match: an animated skill shows
// the skin's own skill part with the bow put away, for the length of the skin's own clip, and puts it
// back; a skill body fires or throws what its own weapon holds. The previews are drawn mid-skill for
// review (/tmp/bowstring_previews_<ms>.png).
#include <algorithm>
#include <string>
#include <vector>

#include "content/Content.hpp"
#include "content/look/Look.hpp"
#include "content/templates/CharacterPreviewTemplates.hpp"
#include "engine/anim/Skeleton.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/fighter/WeaponRegister.hpp"
#include "game/combat/skills/StickmanSkillInformation.hpp"
#include "game/meta/shop/ShopCharacterAnimationImageController.hpp"
#include "support/UiTest.hpp"

namespace {

using eng::GameObject;

class CharacterPreviewTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        content::registerAll();
        make("Camera").add<eng::Camera>().setClearColor(content::look::night);
        GameObject& stage = canvas("Stage").gameObject();
        const auto looks = content::characterLooks();
        for (std::size_t i = 0; i < looks.size(); ++i) {
            GameObject& cell = rect(looks[i].armorId, stage, {0.5f, 0.5f},
                                    {-480 + 320.0f * float(i % 4), 237 - 237.0f * float(i / 4)}, {310, 232});
            cell.add<eng::Image>().setColor(content::look::panel);
            GameObject& preview =
                eng::instantiate(*eng::Resources::loadTemplate(looks[i].templateName), &cell);
            // The test plays the skills itself, and draws every preview wherever it stands.
            auto* controller = preview.get<game::ShopCharacterAnimationImageController>();
            previews_.push_back(controller->skeletonView.get());
            eng::destroy(controller);
        }
        step();
    }

    /// Starts every preview's skill at once, as each one's own pause would.
    void playSkills() {
        for (eng::Skeleton* p : previews_) p->setAnimation(0, "skill", false);
    }
    /// The preview object of that name, or null.
    static GameObject* named(eng::Skeleton& p, const std::string& name) {
        for (GameObject* o : p.gameObject().allDescendants())
            if (o->name() == name) return o;
        return nullptr;
    }

    std::vector<eng::Skeleton*> previews_;
};

// Drawn for review at moments of the skill; the pictures let one see every skill at a glance.
TEST_F(CharacterPreviewTest, EverySkillIsDrawnMidway) {
    playSkills();
    int frame = 0;
    for (int ms : {300, 560, 650, 800}) {
        for (; frame < ms * 60 / 1000; ++frame) step();
        EXPECT_TRUE(render()->savePng("/tmp/bowstring_previews_" + std::to_string(ms) + ".png"));
    }
}

// The skill part a skin brings is what its preview holds while the skill plays, and only then.
TEST_F(CharacterPreviewTest, AnAnimatedSkillShowsTheSkinsOwnPartForItsClipAndPutsTheBowBack) {
    const auto looks = content::characterLooks();
    int animated = 0;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        SCOPED_TRACE(looks[i].armorId);
        const GameObject* skin = eng::Resources::loadTemplate(std::string("Stickman_") + looks[i].armorId);
        ASSERT_NE(skin, nullptr);
        const auto* skill = skin->getInChildren<game::StickmanSkillInformation>(true);
        if (!skill || !skill->SkillClip) continue;
        ++animated;
        std::string part;
        for (const auto* r : skin->descendants<game::WeaponRegister>(true))
            if (r->Identity == 1) part = r->gameObject().name();
        ASSERT_FALSE(part.empty());
        eng::Skeleton& preview = *previews_[i];
        GameObject* held = named(preview, part);
        GameObject* bow = named(preview, "WeaponRegister0");
        ASSERT_TRUE(held && bow);
        EXPECT_FALSE(held->activeInHierarchy()) << "hidden at rest";
        EXPECT_TRUE(bow->activeInHierarchy());

        preview.setAnimation(0, "skill", false);
        const int applyFrame = static_cast<int>(skill->SkillApplyTime * 60);
        step(applyFrame);
        EXPECT_TRUE(held->activeInHierarchy()) << "out when the skill lands";
        EXPECT_FALSE(bow->activeInHierarchy()) << "the bow is put away";
        step(static_cast<int>(skill->SkillClip->length() * 60) - applyFrame + 2);
        EXPECT_FALSE(held->activeInHierarchy()) << "put away with the clip's end";
        EXPECT_TRUE(bow->activeInHierarchy());
    }
    EXPECT_GT(animated, 0);
}

// A skin that fires or throws for its skill: what it holds leaves from where it holds it, as its own
// picture, and is no longer held while it flies.
TEST_F(CharacterPreviewTest, WhatTheWeaponHoldsLeavesFromItAsItself) {
    const auto looks = content::characterLooks();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        SCOPED_TRACE(looks[i].armorId);
        const GameObject* skin = eng::Resources::loadTemplate(std::string("Stickman_") + looks[i].armorId);
        const auto* skill = skin->getInChildren<game::StickmanSkillInformation>(true);
        if (skill && skill->SkillClip) continue;
        eng::Skeleton& preview = *previews_[i];
        GameObject* nock = named(preview, "Nock");
        ASSERT_NE(nock, nullptr);
        std::vector<const eng::Sprite*> held;
        std::vector<const GameObject*> anchors;
        for (const auto& anchor : nock->children())
            if (const auto* image = anchor->get<eng::Image>(); image && anchor->activeSelf()) {
                held.push_back(image->sprite().get());
                anchors.push_back(anchor.get());
            }
        ASSERT_FALSE(held.empty());

        preview.setAnimation(0, "skill", false);
        int frames = 0;
        while (nock->activeSelf() && frames++ < 60) step();
        ASSERT_FALSE(nock->activeSelf()) << "never let go";
        int flying = 0;
        for (GameObject* o : preview.gameObject().allDescendants()) {
            if (o->name().rfind("Flight", 0) != 0 || !o->activeInHierarchy()) continue;
            ++flying;
            EXPECT_NE(std::find(held.begin(), held.end(), o->get<eng::Image>()->sprite().get()), held.end());
            float nearest = 1e9f;
            for (const GameObject* a : anchors)
                nearest = std::min(
                    nearest, (o->transform().position().xy() - a->transform().position().xy()).length());
            EXPECT_LT(nearest, 20) << "leaves from where it was held";
        }
        EXPECT_EQ(flying, static_cast<int>(held.size())) << "one flight for each held";
        step(60);
    }
}

}  // namespace
