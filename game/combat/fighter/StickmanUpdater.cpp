/*
 * Turns a placeholder into a fighter the first time it is enabled with a template name, then stays
 * between that fighter and the rest of the game. create() adopts or instantiates the fighter, sets
 * its facing and side, attaches the relays, and only then dresses it and scales its health. The
 * later calls reach the fighter through the `stickman` reference and cope with it being empty.
 * Death comes back through onStickmanDie, which passes it on before arranging the corpse's
 * removal.
 */
#include "game/combat/fighter/StickmanUpdater.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/effects/ObjectBreakout.hpp"
#include "game/combat/fighter/HealthController.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/fighter/StickmanArmorUpdate.hpp"
#include "game/combat/fighter/StickmanWeaponUpdateFunction.hpp"
#include "game/foundation/ui/ObjectSwitchImage.hpp"
#include "game/meta/catalogue/ShopArmorList.hpp"

namespace game {

void StickmanUpdater::onEnable() {
    // A placeholder added before its template is named waits for the name and a later activation.
    if (!created_ && !stickmanName.empty()) create();
}

// The facing is stored even without a fighter, and create() applies it later. Taking the absolute
// x scale first makes repeated calls harmless: -0.8 facing right becomes 0.8, and a second call
// leaves it there.
void StickmanUpdater::setWatchRight(bool value) {
    watchRight = value;
    StickmanArcherCharacter* fighter = stickman.get();
    StickmanArcherController* archer = fighter ? fighter->archer() : nullptr;
    if (!archer) return;
    eng::Vec2 s = archer->transform().localScale();
    archer->transform().setLocalScale({std::abs(s.x) * (watchRight ? 1.0f : -1.0f), s.y});
}

// With the default lists, layer 5 becomes 8 on the normal side and 16 on the other, and an
// unlisted layer such as 3 stays 3. An entry with no partner in a shorter target list also keeps
// its layer.
int StickmanUpdater::sideLayer(int layer) const {
    const std::vector<int>& target = normalType ? type1Layers : type2Layers;
    auto it = std::find(originLayers.begin(), originLayers.end(), layer);
    auto index = static_cast<std::size_t>(it - originLayers.begin());
    return it != originLayers.end() && index < target.size() ? target[index] : layer;
}

void StickmanUpdater::updateType(bool value) {
    normalType = value;
    StickmanArcherCharacter* fighter = stickman.get();
    if (!fighter) return;
    eng::GameObject& root = fighter->gameObject();
    // Each object's own flag decides, the root included: rivals are found by the root's layer, and
    // a variant weapon part switched off in the template keeps its authored layer.
    std::vector<eng::GameObject*> objects = root.allDescendants();
    // The root is not among its own descendants, so it is added by hand.
    objects.insert(objects.begin(), &root);
    for (eng::GameObject* o : objects)
        if (o->activeSelf()) o->setLayer(sideLayer(o->layer()));
    for (ObjectSwitchImage* image : root.selfOrDescendants<ObjectSwitchImage>())
        normalType ? image->type1() : image->type2();
}

void StickmanUpdater::UpdateWeapon(const StickmanArcherCharacter& Source) {
    if (StickmanArcherCharacter* fighter = stickman.get()) StickmanWeaponUpdateFunction::SetWeapon(*fighter, Source);
}

void StickmanUpdater::create() {
    // Set before anything can fail, so a missing template is reported once and not tried again at
    // each activation.
    created_ = true;
    const eng::GameObject* tmpl = eng::Resources::loadTemplate(stickmanName);
    if (!tmpl) {
        eng::log::warn(fmt::format("placeholder {}: no fighter template \"{}\"", gameObject().name(), stickmanName));
        // Raised on failure as well, so that whoever waits for creation is not left waiting;
        // `stickman` is still empty then and listeners have to check it.
        onInitialized.raise(*this);
        return;
    }
    // A pre-placed fighter (a boss) is reused as it is.
    StickmanArcherCharacter* character = gameObject().getInChildren<StickmanArcherCharacter>(true);
    if (!character) character = eng::instantiate(*tmpl, &gameObject()).get<StickmanArcherCharacter>();
    if (!character) {
        eng::log::warn(fmt::format("fighter template \"{}\" has no character root", stickmanName));
        onInitialized.raise(*this);
        return;
    }
    // Must come before setWatchRight and updateType, which both find the fighter through this
    // reference and do nothing while it is empty.
    stickman = *character;
    setWatchRight(watchRight);
    character->isUseSuperDamageButton = isUseSuperDamageButton;
    eng::GameObject& fighter = character->gameObject();
    fighter.transform().setLocalPosition({0, 0, 0});
    // The listeners capture references and test them before use, since an event may arrive when
    // the placeholder or the fighter is gone.
    eng::Ref<StickmanUpdater> self(*this);
    character->onDie.addListener(*this, [self] {
        if (self) self->onStickmanDie();
    });
    updateType(normalType);
    fighter.setActive(true);
    StickmanArcherController* archer = character->archer();
    if (archer)
        archer->onArrowHit.addListener(*this, [self](float damage, eng::Ref<ArrowController> arrow, eng::Collision2D c) {
            if (self) self->onArrowHit.raise(damage, arrow, c);
        });
    character->forceUseVideoReward = forceUseVideoReward;
    character->lowHealthAlert = lowHealthAlert;
    HealthController* bar = fighter.getInChildren<HealthController>(true);
    if (bar) {
        eng::Ref<StickmanArcherCharacter> who(*character);
        bar->onHealthChange.addListener(*this, [self, who](float current, float maximum) {
            if (!self) return;
            // The newest entry of the fighter's change list tells the kind; with no fighter or an
            // empty list the change counts as damage.
            HealthChangeType kind = who && !who->healthChanges.empty() ? who->healthChanges.back() : HealthChangeType::damage;
            self->onHealthChange.raise(current, maximum, kind);
        });
    }
    if (archer) archer->StickmanTemplate = stickmanName;
    // Dressing has to precede the scaling, because the skin brings its own maximum health. A skin
    // with 200 and a scale of 1.5 ends at 300; in the opposite order the skin's 200 would
    // overwrite the scaled value.
    if (useArmor) dress(*character);
    if (bar && healthScale != 1) bar->setMaximumHealth(healthScale * bar->maximumHealth);
    if (eng::GameObject* top = bar ? bar->gameObject().child("Top") : nullptr)
        if (auto* image = top->get<eng::Image>()) image->setColor(HealthColor);
    onInitialized.raise(*this);
}

void StickmanUpdater::dress(StickmanArcherCharacter& fighter) const {
    const std::vector<ShopArmorList::Armor>& rows = ShopArmorList::armors();
    const int trial = ShopArmorList::getWeaponTrial();
    // A negative trial index means no trial. Too large an index is clamped to the last row, so 12
    // with ten rows picks row 9; the list must hold at least one row.
    const ShopArmorList::Armor& row = useTrialArmor && trial >= 0
                                          ? rows[static_cast<std::size_t>(std::min<int>(trial, int(rows.size()) - 1))]
                                          : ShopArmorList::getCurrentArmor();
    eng::GameObject* skin = row.getTemplate();
    auto* look = skin ? skin->get<StickmanArcherCharacter>() : nullptr;
    if (!look) {
        eng::log::warn(fmt::format("character \"{}\" has no skin template; the fighter keeps its own look", row.ID));
        return;
    }
    // Reached only once a usable skin is found, so a failed lookup leaves the fighter's present
    // parts in place.
    StickmanArmorUpdate::ClearStickmanArmor(fighter);
    StickmanArmorUpdate::UpdateStickmanArmor(*look, fighter);
}

void StickmanUpdater::onStickmanDie() {
    onDie.raise();
    // Fetched after the event, because a listener may have removed the fighter. An immortal
    // fighter's death is still relayed, but its body stays and no breakout starts.
    StickmanArcherCharacter* character = stickman.get();
    if (!character || character->immortal) return;
    StickmanArcherController* archer = character->archer();
    // Only the sign of onDieDestroyTime matters here: 1 and 5 both give the fixed corpse lifetime,
    // and a negative value keeps the corpse.
    if (archer && onDieDestroyTime >= 0) {
        eng::GameObject& corpse = archer->gameObject();
        eng::destroy(corpse, kCorpseLifetime);
        // The body fades out over its last moment instead of vanishing from one frame to the next.
        eng::Ref<eng::CanvasGroup> group(corpse.add<eng::CanvasGroup>());
        // The fade waits 12 - 1 = 11 seconds and runs for one, so alpha reaches 0 as the corpse is
        // destroyed.
        eng::Tweens::value(corpse, 1, 0, kCorpseFadeSeconds, [group](float alpha) {
            if (group) group->setAlpha(alpha);
        }).delay(kCorpseLifetime - kCorpseFadeSeconds);
    }
    // Only the first breakout found on or below the placeholder is enabled, even if it sits on an
    // inactive object.
    if (auto parts = gameObject().selfOrDescendants<ObjectBreakout>(true); !parts.empty())
        parts.front()->setEnabled(true);
}

}  // namespace game
