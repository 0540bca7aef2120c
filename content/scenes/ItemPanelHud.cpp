#include "content/scenes/ItemPanelHud.hpp"

#include <memory>
#include <string>

#include "content/look/Look.hpp"
#include "content/look/ShopSprites.hpp"
#include "content/look/Sprites.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "game/combat/aim/RightHandDetectCallback.hpp"
#include "game/combat/items/ItemNumberCountController.hpp"
#include "game/combat/items/ItemPanelButton.hpp"
#include "game/combat/items/ItemPanelFlip.hpp"
#include "game/combat/items/ItemPanelPowerButtonController.hpp"

namespace content {

namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::Color;
using eng::Vec2;
using namespace ui;

constexpr const char* kItemsIcon = "icon.items";

/// The row stands below the pause button at the upper left, clear of the score and the level's kill
/// counter, of the player's fighter (near the left edge on a narrow screen) and of the banner at the
/// foot of the screen.
constexpr float kRowY = -180;
constexpr float kSlotSize = 84;
constexpr float kSlotStep = 92;
/// The toggle, in the pause button's column, starts the row.
constexpr Vec2 kTogglePosition{56, kRowY};
constexpr float kToggleSize = 64;
/// The panel's middle while shown, from the screen's upper-left corner.
constexpr Vec2 kPanelPosition{kTogglePosition.x + 92 + 1.5f * kSlotStep, kRowY};
constexpr Vec2 kPanelSize{4 * kSlotStep, kSlotSize + 12};
/// Far enough left that the row is off the screen, under the toggle on its way.
constexpr float kHiddenPanelX = -kPanelSize.x / 2 - 30;
constexpr float kSlideSeconds = 0.28f;

/// Bool "show": slides the panel in from the left and out again, in real time; the slide's end
/// tells the panel, which then shows or hides its slots.
std::shared_ptr<const eng::AnimatorController> slideAnimator() {
    auto in = std::make_shared<AnimationClip>("PanelIn", kSlideSeconds, eng::WrapMode::Once);
    in->curve("", eng::ClipProperty::AnchoredX,
              AnimationCurve::polyline({{0, kHiddenPanelX},
                                        {kSlideSeconds * 0.75f, kPanelPosition.x + 8},
                                        {kSlideSeconds, kPanelPosition.x}}));
    in->event(kSlideSeconds, "_showPanel");
    auto out = std::make_shared<AnimationClip>("PanelOut", kSlideSeconds, eng::WrapMode::Once);
    out->curve("", eng::ClipProperty::AnchoredX,
               AnimationCurve::easeInOut(0, kPanelPosition.x, kSlideSeconds, kHiddenPanelX));
    out->event(kSlideSeconds, "_hidePanel");
    auto c = std::make_shared<eng::AnimatorController>();
    c->parameters.push_back({"show", eng::ParameterType::Bool, 1});
    eng::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {{"In", in, 1}, {"Out", out, 1}};
    layer.defaultState = "In";
    layer.transitions = {{"In", "Out", {{"show", eng::ConditionMode::IfNot, 0}}, false, 1, 0},
                         {"Out", "In", {{"show", eng::ConditionMode::If, 0}}, false, 1, 0}};
    c->layers.push_back(std::move(layer));
    return c;
}

/// The count badge and, in its place while the stock is empty, the price tag.
void counter(eng::GameObject& slot, const char* type) {
    slot.add<game::ItemNumberCountController>().type = type;
    const Place corner = at({1, 0}, {-8, 8}, {46, 30});
    eng::GameObject& number = image(slot, "Number", sprite::pill, look::panel, corner).gameObject();
    number.get<eng::Image>()->setRaycastTarget(false);
    label(number, "Text", {}, "0", look::fontSmall, look::ink, fill());
    eng::GameObject& price =
        image(slot, "PriceLayout", sprite::pill, look::coin, at({1, 0}, {-14, 8}, {64, 30})).gameObject();
    price.get<eng::Image>()->setRaycastTarget(false);
    image(price, "Coin", sprite::coin, Color::white(), at({0, 0.5f}, {14, 0}, {22, 22}))
        .setRaycastTarget(false);
    label(price, "Text", {}, std::to_string(kItemSlotPrice), look::fontSmall, look::ink,
          at({0, 0.5f}, {42, 0}, {36, 30}));
}

/// A round button lighter than the ground band it stands on, with a pale rim.
eng::Button& roundButton(eng::GameObject& parent, const char* name, const char* icon, const Place& place) {
    const ButtonStyle style{look::dusk, look::textLight, sprite::disc, look::fontSmall};
    eng::Button& b = button(parent, name, style, {}, {}, icon, place);
    image(*b.gameObject().child("Face"), "Rim", sprite::ring, look::textMuted.withAlpha(0.45f), fill())
        .setRaycastTarget(false);
    return b;
}

/// A slot holder at place `i` of the row (0 on the left) with its round button `inner`.
eng::Button& slot(eng::GameObject& panel, int i, const char* holder, const char* inner, const char* icon) {
    eng::GameObject& o =
        rect(panel, holder, at({0, 0.5f}, {kSlotStep * (i + 0.5f), 0}, {kSlotSize, kSlotSize}));
    return roundButton(o, inner, icon, fill());
}

void powerLooks(eng::GameObject& button, game::ItemPanelPowerButtonController& power) {
    eng::GameObject& face = *button.child("Face");
    const Place centre = at({0.5f, 0.5f}, {0, 0}, {54, 54});
    eng::GameObject& normal =
        image(face, "IconNormal", sprite::superArrow, Color::white(), centre).gameObject();
    eng::GameObject& armed = rect(face, "IconPower", fill());
    image(armed, "Glow", "fx.glow", look::accent.withAlpha(0.7f), at({0.5f, 0.5f}, {0, 0}, {118, 118}));
    image(armed, "Ring", sprite::ring, look::accent,
          at({0.5f, 0.5f}, {0, 0}, {kSlotSize + 8, kSlotSize + 8}));
    image(armed, "Icon", sprite::superArrow, Color::white(), at({0.5f, 0.5f}, {0, 0}, {56, 56}));
    for (eng::Image* img : armed.descendants<eng::Image>()) img->setRaycastTarget(false);
    normal.get<eng::Image>()->setRaycastTarget(false);
    armed.setActive(false);
    // Armed, the ring breathes.
    auto pulse = std::make_shared<AnimationClip>("PowerPulse", 0.9f, eng::WrapMode::Loop);
    pulse->curve("Glow", eng::ClipProperty::ColorA,
                 AnimationCurve::polyline({{0, 0.35f}, {0.45f, 0.85f}, {0.9f, 0.35f}}));
    auto& anim = armed.add<eng::Animation>();
    anim.setDefaultClip(pulse);
    power.IconNormal = normal;
    power.IconPower = armed;
    power.MarkTransform = face;
}

void paintItems(eng::Painter& p, Vec2 s) {
    // Four small items in a square: what the toggle brings out.
    const Color dots[] = {Color::hex(0xec4a5c), look::secondary, look::diamond, look::accent};
    const Vec2 at[] = {{0.3f, 0.7f}, {0.7f, 0.7f}, {0.3f, 0.3f}, {0.7f, 0.3f}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 c{s.x * at[i].x, s.y * at[i].y};
        p.fillRoundedRect({c.x - s.x * 0.17f, c.y - s.y * 0.17f, s.x * 0.34f, s.y * 0.34f}, s.x * 0.08f,
                          Color::white());
        p.fillRoundedRect({c.x - s.x * 0.12f, c.y - s.y * 0.12f, s.x * 0.24f, s.y * 0.24f}, s.x * 0.06f,
                          dots[i]);
    }
}

}  // namespace

void registerItemPanelSprites() {
    eng::SpriteRegistry::addProcedural(kItemsIcon, 96, 96, paintItems);
}

game::ItemPanelController& itemPanel(eng::GameObject& hud) {
    eng::GameObject& group = rect(hud, "ItemPanelGroup", fill());
    auto& flip = group.add<game::ItemPanelFlip>();

    eng::GameObject& panelObject = rect(group, "ItemPanel", at({0, 1}, kPanelPosition, kPanelSize));
    auto& panel = panelObject.add<game::ItemPanelController>();
    auto& animator = panelObject.add<eng::Animator>();
    static const std::shared_ptr<const eng::AnimatorController> slide = slideAnimator();
    animator.controller = slide;
    animator.updateMode = eng::Animator::UpdateMode::RealTime;

    struct Slot {
        const char* holder;
        const char* inner;
        const char* icon;
        const char* type;
        const char* handler;
    };
    const Slot slots[] = {{"Health", "health", sprite::health, "health", "touchedHealth"},
                          {"Shield", "shield", sprite::shieldItem, "shield", "touchedShield"},
                          {"Freeze", "freeze", sprite::freeze, "freeze", "touchedFreeze"},
                          {"Super Arrow", "superarrow", "", "superdamage", nullptr}};
    for (int i = 0; i < 4; ++i) {
        const Slot& s = slots[i];
        eng::Button& b = slot(panelObject, i, s.holder, s.inner, s.icon);
        counter(b.gameObject(), s.type);
        flip.items.push_back(b.gameObject().parent()->transform());
        if (s.handler) {
            bind(b.onClick, panel, s.handler);
            continue;
        }
        auto& power = b.gameObject().add<game::ItemPanelPowerButtonController>();
        powerLooks(b.gameObject(), power);
        power.ItemPanel = panel;
        panel.PowerButton = power;
        bind(b.onClick, power, "ButtonTouched");
    }

    eng::Button& toggle = roundButton(group, "ItemPanelButton", kItemsIcon,
                                      at({0, 1}, kTogglePosition, {kToggleSize, kToggleSize}));
    auto& switcher = toggle.gameObject().add<game::ItemPanelButton>();
    switcher.panel = panel;
    bind(toggle.onClick, switcher, "switchPanel");
    flip.items.push_back(toggle.transform());

    auto& rightHand = group.add<game::RightHandDetectCallback>();
    bind(rightHand.onRightHand, flip, "rightHand", true);
    return panel;
}

}  // namespace content
