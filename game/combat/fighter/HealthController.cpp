/*
 * Keeps a fighter's health within its range and derives the bar's fill, the heartbeat loop and the
 * death signal from it. A change made through addHealth is clamped, drawn and voiced before
 * listeners hear of it, with the death signal last. Once the health has run out, later changes are
 * ignored.
 */
#include "game/combat/fighter/HealthController.hpp"

#include <algorithm>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

namespace {
constexpr const char* kHeartbeatSlow = "tim dap 50";
constexpr const char* kHeartbeatFast = "tim dap 25";
}  // namespace

void HealthController::awake() {
    currentHealth = maximumHealth;
    if (eng::GameObject* top = gameObject().child("Top")) healthTop = top->rectTransform();
    auto& source = gameObject().add<eng::AudioSource>();
    source.loop = true;
    heartbeat_ = source;
}

void HealthController::addHealth(float value) {
    if (haveDied_) return;
    currentHealth = std::clamp(currentHealth + value, 0.0f, maximumHealth);
    // Set before the events go out, so a death listener that calls addHealth again returns at
    // once.
    if (currentHealth <= 0) haveDied_ = true;
    updateUI();
    UpdateHealthSound();
    onHealthChange.raise(currentHealth, maximumHealth);
    if (currentHealth <= 0) {
        onDie.raise();
        onDie = eng::Event<>{};
    }
}

void HealthController::setMaximumHealth(float maximum) {
    maximumHealth = maximum;
    currentHealth = maximum;
    updateUI();
}

void HealthController::updateUI() {
    if (currentHealth <= 0) {
        gameObject().setActive(false);
        return;
    }
    if (eng::RectTransform* top = healthTop.get())
        top->setLocalScale({maximumHealth > 0 ? currentHealth / maximumHealth : 0, 1});
}

void HealthController::UpdateHealthSound() {
    eng::AudioSource* source = heartbeat_.get();
    if (!lowHealthAlert || !source) return;
    const char* wanted = nullptr;
    // With a maximum of 200, health below 50 beats fast, 50 up to but not including 110 beats
    // slowly, and 110 or more is silent.
    if (currentHealth > 0 && currentHealth < 0.25f * maximumHealth)
        wanted = kHeartbeatFast;
    else if (currentHealth > 0 && currentHealth < 0.55f * maximumHealth)
        wanted = kHeartbeatSlow;
    if (!wanted) {
        source->stop();
        source->clip = nullptr;
        return;
    }
    auto clip = eng::AudioClip::named(wanted);
    if (!clip || (source->clip == clip && source->isPlaying())) return;
    source->clip = clip;
    source->play();
}

}  // namespace game
