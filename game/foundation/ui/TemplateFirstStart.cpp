#include "game/foundation/ui/TemplateFirstStart.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Objects.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Joint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/WorldRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/foundation/util/FuncGO.hpp"

namespace game {

namespace {

/// What the engine itself draws, simulates or plays: all a warm-up copy keeps. The rest is
/// behaviour (the game's own, and the UI's graphics and widgets), which must not run there.
bool engineBuiltIn(eng::Component& c) {
    return eng::componentCast<eng::Transform>(&c) || eng::componentCast<eng::WorldRenderer>(&c) ||
           eng::componentCast<eng::Canvas>(&c) || eng::componentCast<eng::CanvasGroup>(&c) ||
           eng::componentCast<eng::Camera>(&c) || eng::componentCast<eng::Rigidbody2D>(&c) ||
           eng::componentCast<eng::Collider2D>(&c) || eng::componentCast<eng::Joint2D>(&c) ||
           eng::componentCast<eng::AudioSource>(&c) || eng::componentCast<eng::Animation>(&c) ||
           eng::componentCast<eng::Animator>(&c);
}

/// Strips a copy that no component of has woken yet down to what the engine runs by itself, silent.
void makeInert(eng::GameObject& copy) {
    for (eng::Component* c : copy.selfOrDescendants<eng::Component>(true))
        if (!engineBuiltIn(*c)) eng::destroy(c);
    for (eng::AudioSource* source : copy.selfOrDescendants<eng::AudioSource>(true)) {
        source->stop();
        source->playOnAwake = false;
    }
    for (eng::GameObject* o : copy.allDescendants()) o->setActive(true);
}

}  // namespace

void TemplateFirstStart::start() {
    eng::GameObject& holder = gameObject().addChild("Holder");
    holder.setActive(false);
    for (const eng::Ref<eng::GameObject>& t : Templates) {
        if (!t) continue;
        eng::GameObject& copy = eng::instantiate(*t, &holder);
        makeInert(copy);
        copy.transform().setPosition(eng::Vec3(kFarAway, 0));
        copy.setParent(&gameObject());
    }
    eng::Ref<eng::GameObject> self(gameObject());
    startRoutine(FuncGO::JumpFrame(
        [self] {
            if (self) eng::destroy(self.get());
        },
        kFrames));
}

}  // namespace game
