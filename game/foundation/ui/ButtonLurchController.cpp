/*
 * Awake prepares an animation state that moves only when code sets its time, and each press plays
 * it through a routine measuring real time. With animateonEventTrigger set, pointer listeners call
 * onPointerEnter and onPointerClicked; otherwise update polls the pointer and raises the same two
 * events. In polling mode handon_ carries a press from its first frame to its release.
 */
#include "game/foundation/ui/ButtonLurchController.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/scenes/SoundController.hpp"

namespace game {

namespace {
constexpr const char* clipName = "Lurch";
constexpr const char* soundName = "touch3_01";
constexpr int lurchLayer = 100;
}  // namespace

void ButtonLurchController::awake() {
    clickSound_ = eng::AudioClip::named(soundName);
    clip_ = eng::Resources::load<eng::AnimationClip>(clipName);
    // Only the player goes on the bouncing object; the image and the trigger below go on this one,
    // which takes the pointer.
    eng::GameObject& target = LurchTransform ? LurchTransform->gameObject() : gameObject();
    eng::Animation* player = target.get<eng::Animation>();
    if (!player) {
        player = &target.add<eng::Animation>();
        player->playAutomatically = false;
    }
    anim_ = player;
    // Without a clip there is just no bounce: onEnable and onPointerEnter test clip_ again, while
    // the events and the sound still work.
    if (clip_) {
        eng::AnimationState& s = player->addClip(clip_, clip_->name());
        s.layer = lurchLayer;
        // The routine below drives the time; the player's own game-time clock must not advance it.
        s.speed = 0;
    }
    if (!animateonEventTrigger) return;
    // Alpha 0 gives the object an image without changing how it looks.
    if (!gameObject().get<eng::Image>()) gameObject().add<eng::Image>().setColor({1, 1, 1, 0});
    auto* trigger = gameObject().get<eng::EventTrigger>();
    if (!trigger) trigger = &gameObject().add<eng::EventTrigger>();
    eng::Ref<ButtonLurchController> self(this);
    trigger->on(eng::PointerKind::Down).addListener(*this, [self](eng::PointerEventData e) {
        if (self) self->onPointerEnter(&e);
    });
    trigger->on(eng::PointerKind::Click).addListener(*this, [self](eng::PointerEventData e) {
        if (self) self->onPointerClicked(&e);
    });
}

void ButtonLurchController::onEnable() {
    // A button shown again must not show a bounce cut off halfway.
    if (!anim_ || !clip_) return;
    // The order matters: the state is rewound, and sample applies its first pose while the clip is
    // playing, before stop ends it.
    if (eng::AnimationState* s = anim_->state(clip_->name())) s->setNormalizedTime(0);
    anim_->play(clip_->name());
    anim_->sample();
    anim_->stop(clip_->name());
}

void ButtonLurchController::onPointerEnter(const eng::PointerEventData*) {
    if (!enabled()) return;
    // A quick second press restarts the bounce; otherwise two routines would move the same state.
    // This ends any other routine of this component too.
    stopAllRoutines();
    if (Lurch && clip_) startRoutine(PlayAnimation(anim_, clip_->name(), false, nullptr));
    onTouched.raise();
    if (HasSound) {
        if (auto& source = SoundController::i().AudioSource) source->playOneShot(clickSound_);
    }
}

void ButtonLurchController::onPointerClicked(const eng::PointerEventData*) { onClicked.raise(); }

// Corners 0 and 2 are diagonal opposites. With x values 5 and 1, a pointer at x = 3 is inside,
// while one at exactly 5 is not.
bool ButtonLurchController::pointerInside() const {
    eng::RectTransform* rt = gameObject().rectTransform();
    eng::Camera* camera = eng::Camera::main();
    if (!rt) return false;
    eng::Vec2 screen = eng::Input::pointerPosition();
    eng::Vec3 w3 = camera ? camera->screenToWorld(screen) : eng::Camera::mainView().screenToWorld(screen);
    eng::Vec2 p{w3.x, w3.y};
    auto corners = rt->worldCorners();
    eng::Vec2 a = corners[0], b = corners[2];
    // Strictly inside, between the smaller and the larger corner on each axis (mirrored rects too).
    return p.x > std::min(a.x, b.x) && p.x < std::max(a.x, b.x) && p.y > std::min(a.y, b.y) && p.y < std::max(a.y, b.y);
}

void ButtonLurchController::update() {
    if (animateonEventTrigger) return;
    if (eng::Input::pointerDown()) {
        handon_ = pointerInside();
        if (handon_) onPointerEnter(nullptr);
    }
    if (eng::Input::pointerUp()) {
        // A click needs both ends inside, so sliding off before release cancels it. Down is
        // handled before up, so a tap that falls within one frame still counts.
        if (handon_ && pointerInside()) onClicked.raise();
        handon_ = false;
    }
}

// The parameters are taken by value because the routine outlives the call: a reference to the
// caller's name could dangle after the first wait.
eng::Routine ButtonLurchController::PlayAnimation(eng::Ref<eng::Animation> animation, std::string name,
                                                  bool useTimeScale, std::function<void()> onComplete) {
    if (!animation) co_return;
    // This path only starts the clip and returns at once, without calling onComplete.
    if (useTimeScale) {
        animation->play(name);
        co_return;
    }
    animation->play(name);
    float progress = 0;
    double last = eng::Time::realtimeSinceStartup();
    while (true) {
        co_await eng::wait::endOfFrame();
        // The player may have been destroyed during the wait, so it is tested again on each pass.
        if (!animation) co_return;
        eng::AnimationState* s = animation->state(name);
        if (!s) co_return;
        double now = eng::Time::realtimeSinceStartup();
        // The subtraction is done in double and only the small difference becomes a float, which
        // keeps short steps exact after a long run.
        progress += static_cast<float>(now - last);
        last = now;
        float length = s->length();
        // With a length of 0.4 s and 0.1 s elapsed the state is set to 0.25. A clip of zero length
        // goes straight to 1 and ends on this pass.
        s->setNormalizedTime(length > 0 ? progress / length : 1);
        animation->sample();
        if (progress < length) continue;
        // A looping clip never reaches onComplete; it runs until the routine is stopped or the
        // player or state is gone.
        if (s->clip->wrapMode() == eng::WrapMode::Loop) {
            progress = 0;
            continue;
        }
        animation->stop(name);
        break;
    }
    co_await eng::wait::nextFrame();
    if (onComplete) onComplete();
}

}  // namespace game
