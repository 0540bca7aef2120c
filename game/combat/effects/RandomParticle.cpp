/*
 * Collects the effects below it once at start, then runs an endless routine that waits, bursts and
 * draws the next delay. Each burst copies a random effect, places it, plays the sound and starts a
 * second routine that removes the copy.
 */
#include "game/combat/effects/RandomParticle.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/RectTransform.hpp"
#include "game/combat/effects/EffectRandom.hpp"

namespace game {

void RandomParticle::start() {
    fireSound_ = eng::AudioClip::named(kFireSound);
    auto& source = gameObject().add<eng::AudioSource>();
    source.volume = 1;
    audio_ = source;
    // Inactive effects count too. The list is taken before the first burst, so copies, which also
    // become children, are never picked as sources.
    for (eng::ParticleSystem* p : gameObject().descendants<eng::ParticleSystem>(true))
        particles_.emplace_back(*p);
    // The first delay starts from 0 rather than periodMin, so the opening burst may come at once.
    startRoutine(generateParticle(EffectRandom::range(0, periodMax)));
}

eng::Routine RandomParticle::generateParticle(float delay) {
    for (;;) {
        co_await eng::wait::realSeconds(delay);
        generateParticle();
        delay = EffectRandom::range(periodMin, periodMax);
    }
}

void RandomParticle::generateParticle() {
    // Effects destroyed since start are dropped first, as the pick below dereferences its entry
    // unchecked.
    std::erase_if(particles_, [](const eng::Ref<eng::ParticleSystem>& p) { return !p; });
    if (particles_.empty()) return;
    const eng::ParticleSystem& picked =
        *particles_[static_cast<std::size_t>(EffectRandom::index(int(particles_.size())))];
    eng::GameObject& copy = eng::instantiate(picked.gameObject(), &gameObject());
    eng::Vec2 at = transform().position().xy();
    if (eng::RectTransform* rect = gameObject().rectTransform()) {
        const eng::Rect r = rect->rect();
        // One draw scales both sides, which keeps the point on the diagonal: 0.25 in a rect from
        // (0, 0) to (100, 40) gives (25, 10).
        at = rect->transformPoint(r.min() + (r.max() - r.min()) * EffectRandom::value());
    }
    copy.transform().setPosition(at);
    // The source may be inactive, so the copy is switched on explicitly.
    copy.setActive(true);
    if (audio_ && fireSound_) audio_->playOneShot(fireSound_);
    // Real time, as the bursts keep it: on a stopped screen game-time removals would never come.
    startRoutine(removeLater(copy));
}

// Taken as a Ref by value, because the routine outlives the call that started it and the copy may
// go during the wait.
eng::Routine RandomParticle::removeLater(eng::Ref<eng::GameObject> copy) {
    co_await eng::wait::realSeconds(kBurstSeconds);
    eng::destroy(copy.get());
}

}  // namespace game
