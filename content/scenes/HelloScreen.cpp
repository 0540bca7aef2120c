/*
 * Builds the splash as a dimmed backdrop in the arena canvas and a logo in the HUD canvas, whose
 * picture and two texts fade in under one clip that ends by raising an event.
 */
#include "content/scenes/HelloScreen.hpp"

#include <memory>

#include "content/look/Look.hpp"
#include "content/look/Sprites.hpp"
#include "content/scenes/ServicesObject.hpp"
#include "content/ui/UiKit.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "game/foundation/scenes/HelloScreenController.hpp"

namespace content {

namespace {
constexpr float fadeSeconds = 1.5f;
}

void buildHelloScreen(eng::Scene&) {
    using namespace content::ui;
    Canvases c = canvases();
    image(*c.arena, "Backdrop", sprite::menuBackdrop, eng::Color::white(), fill());
    image(*c.arena, "Veil", {}, look::night.withAlpha(0.55f), fill()).setRaycastTarget(false);

    eng::GameObject& splash = rect(*c.hud, "Splash", fill());
    splash.add<game::HelloScreenController>();
    eng::GameObject& logo = rect(splash, "Logo", at({0.5f, 0.5f}, {0, 20}, {900, 420}));
    image(logo, "Archer", sprite::archer, eng::Color::white(), at({0.5f, 0.5f}, {0, 90}, {240, 240}));
    label(logo, "Title", {}, "BOWSTRING", look::fontTitle, look::textLight, at({0.5f, 0.5f}, {0, -80}, {900, 120}));
    // The bytes C2 B7 are a middle dot in UTF-8; the space after them ends the hex escape, which
    // would otherwise take in the A of AIM.
    label(logo, "Tagline", {}, "DRAW  \xC2\xB7  AIM  \xC2\xB7  LOOSE", look::fontBody, look::glow,
          at({0.5f, 0.5f}, {0, -150}, {900, 40}));

    // The fade-in's end hands over to the start screen.
    auto clip = std::make_shared<eng::AnimationClip>("SplashFadeIn", fadeSeconds, eng::WrapMode::Once);
    // Full opacity comes at 1.5 * 0.7 = 1.05 s, so the logo stands for 0.45 s before the event at
    // 1.5 s.
    auto fade = eng::AnimationCurve::easeInOut(0, 0, fadeSeconds * 0.7f, 1);
    // Paths start below the object holding the animation, so they must match the child names given
    // above.
    clip->curve("Logo/Archer", eng::ClipProperty::ColorA, fade)
        .curve("Logo/Title", eng::ClipProperty::ColorA, fade)
        .curve("Logo/Tagline", eng::ClipProperty::ColorA, fade)
        .event(fadeSeconds, "StartGame");
    auto& anim = splash.add<eng::Animation>();
    anim.setDefaultClip(clip);
    services();
}

}  // namespace content
