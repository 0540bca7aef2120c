// Placeholders replaced by their templates (present, missing, plain and rect), the expansion guard,
// the authoring previews and resize, and the two-frame warm-up.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/foundation/ui/ActualizationChildTemplates.hpp"
#include "game/foundation/ui/TemplateFirstStart.hpp"
#include "game/foundation/ui/UpdateTemplate.hpp"
#include "support/UiTest.hpp"

namespace {

using eng::GameObject;
using eng::Vec2;
using game::UpdateTemplate;

/// Counts its wake-ups: a warm-up copy must never run game code.
class Woken : public eng::Cloneable<Woken> {
public:
    // One counter shared by every instance, so the copies on a root and on its child add up here.
    // It outlives a test, so a test that reads it sets it to zero first.
    static inline int count = 0;
    void awake() override { ++count; }
};

/// A card of 100 x 50 with its pivot at the lower-left corner, a face below and a stray placeholder
/// on its root.
std::unique_ptr<GameObject> card(bool rect) {
    auto root = GameObject::createTemplate("Card", rect);
    if (rect) {
        root->rectTransform()->setPivot({0, 0});
        root->rectTransform()->setSizeDelta({100, 50});
    }
    root->addChild("Face", rect);
    // No template is registered under this name. If a copy's own root placeholder ever ran, it
    // would log a missing template, and the replacement test would fail on its check for an empty
    // error log.
    root->add<UpdateTemplate>().templateName = "test.nowhere";
    return root;
}

// Offers the same card as a rect and as a plain template, and a parent inside a canvas to hold
// placeholders. The swap runs during later frames, so tests set up a placeholder first and then
// step.
class TemplateRefreshTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        eng::Resources::addTemplate("test.card", [] { return card(true); });
        eng::Resources::addTemplate("test.plaincard", [] { return card(false); });
        parent_ = &rect("Parent", canvas("Canvas").gameObject(), {0.5f, 0.5f}, {0, 0}, {400, 300});
        // Keeps index 0 taken, so a placeholder added next lands at index 1 with "After" behind
        // it. A copy put at either end of the list would then show up as a wrong sibling order.
        parent_->addChild("Before", true);
    }
    /// A placeholder between two siblings, filled in before it wakes.
    UpdateTemplate& placeholder(bool rect, std::function<void(UpdateTemplate&)> fill) {
        GameObject& o = parent_->addChild("Slot", rect);
        // Switched off before the component is added, because an active object would wake it while
        // its template fields are still unset.
        o.setActive(false);
        parent_->addChild("After", true);
        fill(o.add<UpdateTemplate>());
        o.setActive(true);
        // The reference is good only until the swap destroys the slot or removes the component.
        // Callers that step afterwards hold an eng::Ref to the object instead.
        return *o.get<UpdateTemplate>();
    }
    GameObject* parent_ = nullptr;
};

// Runs each case on fresh siblings: place a slot, move it, step, then compare the copy with what
// the slot held. A plain copy takes position, angle and scale. A rect copy takes the slot's
// anchors and spot but keeps the template's size.
TEST_F(TemplateRefreshTest, PlaceholderTakesItsTemplatesPlaceOrStaysWhenItIsMissing) {
    GameObject& other = *eng::Resources::loadTemplate("test.plaincard");
    struct Case {
        const char* name;
        bool rect;
        std::string templateName;
        bool object;           ///< templateObject set
        const char* expected;  ///< the copy's name, or null for none
    };
    const Case cases[] = {
        {"plain, by name", false, "test.plaincard", false, "[U] Card_[Slot]"},
        {"rect, by name", true, "test.card", false, "[U] Card_[Slot]"},
        {"plain, name missing, object given", false, "test.missing", true, "[U] Card_[Slot]"},
        {"plain, missing", false, "test.missing", false, nullptr},
        {"rect, missing", true, "", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the last case left but spares "Before" at index 0. Going from the end down
        // keeps the remaining indices valid, and the step after it lets the destruction finish
        // before new children are counted.
        for (int i = parent_->childCount() - 1; i >= 1; --i) eng::destroy(parent_->childAt(i));
        step();
        // Opened anew for each case, so an error logged by one missing template cannot satisfy or
        // spoil the next case.
        eng::log::Capture log;
        UpdateTemplate& u = placeholder(c.rect, [&](UpdateTemplate& p) {
            p.templateName = c.templateName;
            if (c.object) p.templateObject = &other;
        });
        GameObject& slot = u.gameObject();
        slot.transform().setLocalAngle(c.rect ? 0 : 30);
        slot.transform().setLocalScale({2, 3});
        if (c.rect) {
            slot.rectTransform()->setAnchors({0, 0.5f}, {1, 0.5f});  // stretched: the copy keeps its own size
            slot.rectTransform()->setSizeDelta({-40, 80});
            slot.rectTransform()->setAnchoredPosition({10, 20});
            // Undoes the 2 x 3 scale set above. The corner check below expects offsets of 50 and
            // 25, half of an unscaled 100 x 50 card.
            slot.transform().setLocalScale({1, 1});
        } else {
            slot.transform().setPosition(Vec2{30, -40});
        }
        // Read before stepping, since the slot is gone by the time the copy is compared with it.
        const Vec2 at = slot.transform().position().xy();
        eng::Ref<GameObject> slotRef(slot);
        step(2);

        if (!c.expected) {
            EXPECT_TRUE(log.hasError("UpdateTemplate: missing template '" + c.templateName + "'"));
            ASSERT_TRUE(slotRef);
            EXPECT_EQ(slot.get<UpdateTemplate>(), nullptr);  // only the component goes
            // "Before", the emptied slot and "After": a missing template adds no object and
            // removes none.
            EXPECT_EQ(parent_->childCount(), 3);
            continue;
        }
        EXPECT_FALSE(log.hasError());  // the card's own root placeholder was removed, never run
        EXPECT_FALSE(slotRef);
        ASSERT_EQ(parent_->childCount(), 3);
        GameObject& copy = *parent_->childAt(1);  // where the placeholder was drawn
        EXPECT_EQ(copy.name(), c.expected);
        EXPECT_EQ(copy.get<UpdateTemplate>(), nullptr);
        EXPECT_NE(copy.child("Face"), nullptr);
        if (!c.rect) {
            EXPECT_EQ(copy.transform().position().xy(), at);
            EXPECT_FLOAT_EQ(copy.transform().angle(), 30);
            EXPECT_EQ(copy.transform().localScale(), (Vec2{2, 3}));
            continue;
        }
        eng::RectTransform& r = *copy.rectTransform();
        EXPECT_EQ(r.anchorMin(), (Vec2{0, 0.5f}));
        EXPECT_EQ(r.anchorMax(), (Vec2{1, 0.5f}));
        EXPECT_EQ(r.size(), (Vec2{100, 50}));
        // Pivot (0, 0) under a centred placeholder: shifted by half its size, centred on the spot.
        Vec2 lowerLeft = r.worldCorners()[0];
        EXPECT_FLOAT_EQ(lowerLeft.x, at.x - 50);
        EXPECT_FLOAT_EQ(lowerLeft.y, at.y - 25);
    }
}

TEST_F(TemplateRefreshTest, TemplateHoldingItsOwnPlaceholderExpandsAtMostEightDeep) {
    // A template whose child places the template again, by name and by its own (remapped) root.
    eng::Resources::addTemplate("test.byname", [] {
        auto root = GameObject::createTemplate("ByName", true);
        root->addChild("Inner", true).add<UpdateTemplate>().templateName = "test.byname";
        return root;
    });
    eng::Resources::addTemplate("test.byroot", [] {
        auto root = GameObject::createTemplate("ByRoot", true);
        // Cloning remaps this pointer to the copy's own root, so each copy holds a placeholder for
        // itself and no template name repeats. Only the depth limit can end this chain, while the
        // by-name chain is refused at its first repeat.
        root->addChild("Inner", true).add<UpdateTemplate>().templateObject = root.get();
        return root;
    });
    auto copies = [&](std::string_view name) {
        int n = 0;
        // Looks for the name anywhere in the copy's name, as copies carry a prefix and the slot's
        // name. The trailing underscore in the searched text leaves out objects that merely bear
        // the template's name.
        for (GameObject* o : parent_->allDescendants()) n += o->name().find(name) != std::string::npos;
        return n;
    };
    eng::log::Capture log;
    placeholder(true, [](UpdateTemplate& p) { p.templateName = "test.byname"; });
    step(20);
    EXPECT_EQ(copies("ByName_"), 1);
    EXPECT_TRUE(log.hasError("would expand inside its own copy"));

    placeholder(true, [](UpdateTemplate& p) { p.templateName = "test.byroot"; });
    step(20);
    EXPECT_EQ(copies("ByRoot_"), int(UpdateTemplate::kMaxDepth));
}

TEST_F(TemplateRefreshTest, AuthoringPreviewsFillAndClearAndResizeTakesTheTemplatesRect) {
    GameObject& holder = make("Holder", parent_, true);
    // Inactive, so the placeholders below do not wake and replace themselves. The previews are
    // then filled by the explicit calls alone, and the placeholders stay in place to be resized at
    // the end.
    holder.setActive(false);
    auto& previews = holder.add<game::ActualizationChildTemplates>();
    GameObject& slot = make("Slot", &holder, true);
    slot.add<UpdateTemplate>().templateName = "test.card";
    GameObject& empty = make("Empty", &holder, true);
    empty.add<UpdateTemplate>().templateName = "test.missing";
    make("NotASlot", &holder, true);

    previews.isActualizable = true;
    previews.actualize();
    ASSERT_EQ(slot.childCount(), 1);
    EXPECT_EQ(slot.childAt(0)->name(), "[U] Card_Holder");
    EXPECT_EQ(empty.childCount(), 0);
    previews.actualize();  // a placeholder with a preview gets no second one
    EXPECT_EQ(slot.childCount(), 1);

    previews.isActualizable = false;
    previews.actualize();
    // At 60 frames a second this is about 0.08 s, short of the 0.2 s delay. The ten further frames
    // bring it to 0.25 s, past the delay.
    step(5);
    EXPECT_EQ(slot.childCount(), 1);  // cleared 0.2 s later
    step(10);
    EXPECT_EQ(slot.childCount(), 0);

    UpdateTemplate& u = *slot.get<UpdateTemplate>();
    u.fitToTemplate();
    EXPECT_EQ(slot.rectTransform()->pivot(), (Vec2{0, 0}));
    EXPECT_EQ(slot.rectTransform()->size(), (Vec2{100, 50}));
}

TEST_F(TemplateRefreshTest, WarmUpShowsInertCopiesFarAwayAndGoesTwoFramesLater) {
    eng::Resources::addTemplate("test.warm", [] {
        auto root = GameObject::createTemplate("Warm", true);
        root->add<Woken>();
        root->add<eng::Image>();
        auto& sound = root->add<eng::AudioSource>();
        sound.playOnAwake = true;
        GameObject& sprite = root->addChild("Sprite");
        sprite.add<eng::SpriteRenderer>();
        sprite.add<Woken>();
        // Hidden in the template on purpose: the warm-up copy has to switch such children on, or
        // their renderers would never be shown.
        sprite.setActive(false);
        return root;
    });
    Woken::count = 0;
    GameObject& warm = make("WarmUp");
    // Held inactive until Templates is filled, so the component starts with its list complete.
    warm.setActive(false);
    warm.add<game::TemplateFirstStart>().Templates = {eng::Resources::loadTemplate("test.warm")};
    warm.setActive(true);
    GameObject& none = make("Nothing");
    // An empty list must still start and remove its object on the same schedule as a filled one.
    none.add<game::TemplateFirstStart>();
    eng::Ref<GameObject> warmRef(warm), noneRef(none);

    step();  // started
    ASSERT_EQ(warm.childCount(), 2);
    EXPECT_FALSE(warm.child("Holder")->activeSelf());
    EXPECT_EQ(warm.child("Holder")->childCount(), 0);
    GameObject& copy = *warm.child("Warm");
    EXPECT_EQ(copy.transform().position().xy(), game::TemplateFirstStart::kFarAway);
    EXPECT_EQ(copy.get<eng::Image>(), nullptr);
    EXPECT_FALSE(copy.get<eng::AudioSource>()->playOnAwake);
    EXPECT_TRUE(copy.child("Sprite")->activeInHierarchy());
    EXPECT_NE(copy.child("Sprite")->get<eng::SpriteRenderer>(), nullptr);
    // Both the root and the now active child carried a Woken, so zero shows that neither ran, even
    // though the copy is live in the scene.
    EXPECT_EQ(Woken::count, 0);
    ASSERT_EQ(none.childCount(), 1);  // only the holder

    step();
    // The first step started both objects; they outlast the second and are gone after the third.
    EXPECT_TRUE(warmRef && noneRef);
    step();
    EXPECT_FALSE(warmRef);
    EXPECT_FALSE(noneRef);
}

}  // namespace
