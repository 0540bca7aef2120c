/*
 * Runs a chain of enemies, one spawner at a time: Spawn switches it on, spawnStickarcher builds an
 * enemy from the template, and that enemy's death leads through onStickmanDie to the next
 * spawnStickarcher after a delay. The static helpers choose a place by testing random spots
 * against the living enemies of every spawner in the scene. Difficulity and HealthScale are read
 * at the moment of each spawn, so a change affects later enemies and not the one already standing.
 * awake has to run first, because it finds the template and the walking path among the children.
 */
#include "game/modes/bots/AutomaticSpawnController.hpp"

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/tween/LoopType.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/combat/arena/MovableObject.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanUpdater.hpp"
#include "game/foundation/util/TweenAction.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/modes/bots/AutomaticStickmanController.hpp"

namespace game {

namespace {

/// The path holder's name, under the spawner and beside every player placeholder.
constexpr const char* kMovePoint = "StickmanMovePoint";
/// The multiplier superHealth sets.
constexpr float kSuperHealth = 1.5f;

}  // namespace

AutomaticSpawnController::AutomaticSpawnController() {
    // A function-local static is initialised once, so the handler is registered a single time
    // however many spawners are built or copied.
    static const bool registered = [] {
        eng::Handlers::add("Spawn", &AutomaticSpawnController::Spawn);
        return true;
    }();
    (void)registered;
    // Weights by kind, in the order of the kind list; a kill count of 20 takes the middle row.
    StickmanScoreRange = {
        {{0, 2}, RandomArray({20, 3, 0, 3, 0, 0, 0, 0})},
        {{3, 20}, RandomArray({20, 5, 0.5f, 5, 1, 1, 0, 1})},
        {{20, 1000000}, RandomArray({20, 20, 4, 20, 8, 8, 0, 4})},
    };
}

std::unique_ptr<eng::Component> AutomaticSpawnController::clone() const {
    // The copy constructor carries over the settings, such as the weights, Difficulity and
    // HealthScale. The three resets below drop the running state; without the first, Spawn(true)
    // on the copy would return early and create nothing.
    auto copy = std::make_unique<AutomaticSpawnController>(*this);
    copy->Spawning = false;
    copy->currentStickmanUpdater = nullptr;
    copy->currentStickman_ = nullptr;
    return copy;
}

void AutomaticSpawnController::awake() {
    eng::GameObject& self = gameObject();
    // The template is identified by position alone, so it must stay the first child when this
    // runs. A missing path gets no warning here, since it matters only once an enemy is sent
    // walking.
    automaticStickarcher = self.childCount() > 0 ? &self.childAt(0)->transform() : nullptr;
    eng::GameObject* path = self.child(kMovePoint);
    moveableStickmanPoint_ = path ? &path->transform() : nullptr;
    if (!automaticStickarcher) eng::log::warn(fmt::format("{}: no enemy template (first child)", describe()));
}

void AutomaticSpawnController::Spawn(bool isSpawn) {
    // A repeated call with the same value changes nothing, so Spawn(true) twice cannot put a
    // second enemy beside the first.
    if (isSpawn == Spawning) return;
    stopAllRoutines();
    // Set before the spawn, because spawnStickarcher refuses to work while the flag is false.
    Spawning = isSpawn;
    if (Spawning) spawnStickarcher();
}

void AutomaticSpawnController::spawnStickarcher() {
    if (!Spawning) return;
    eng::Transform* tmplTransform = automaticStickarcher.get();
    eng::RectTransform* area = gameObject().rectTransform();
    eng::RectTransform* tmpl = tmplTransform ? tmplTransform->gameObject().rectTransform() : nullptr;
    // An early return also ends the chain, since only a death schedules the next enemy. Spawning
    // stays true, so Spawn(true) has no effect until Spawn(false) has been called.
    if (!area || !tmpl) {
        eng::log::warn(fmt::format("{}: no spawn rectangle or enemy template rectangle; no enemy", describe()));
        return;
    }

    std::vector<eng::Transform*> spawners;
    for (AutomaticSpawnController* s : eng::findAll<AutomaticSpawnController>()) spawners.push_back(&s->transform());
    std::vector<eng::RectTransform*> living = allStickman(spawners);
    eng::Vec2 spot = getRandomPosition(*area, *tmpl);
    // At most 11 spots are drawn in total. If the last one still overlaps it is used anyway, so a
    // crowded area delays no enemy.
    for (int i = 0; i < kSpotRetries && isOverlap(spot, *tmpl, living); ++i) spot = getRandomPosition(*area, *tmpl);

    eng::GameObject& clone = eng::instantiate(tmpl->gameObject(), &gameObject());
    StickmanUpdater* placeholder = clone.get<StickmanUpdater>();
    if (!placeholder) {
        eng::log::warn(fmt::format("{}: the enemy template has no placeholder", describe()));
        eng::destroy(clone);
        return;
    }
    // Kind and health are written while the clone is still inactive, so they are in place when
    // setActive starts its components.
    placeholder->stickmanName = GetStickman(Difficulity);
    placeholder->healthScale = HealthScale;
    clone.setActive(true);
    // Taken before the clone is moved to its spot, so setOriginPosition returns it to the
    // template's place and not to the random one.
    originPosition_ = clone.transform().position();

    if (forGuide) {
        if (auto* bot = clone.getInChildren<AutomaticStickmanController>(true)) eng::destroy(bot);
    } else {
        // The spot is meant for the rectangle's centre, while setPosition places its pivot, so the
        // offset between them is taken off. With the pivot at the bottom of a 200 high rectangle
        // and no scaling, the centre is 100 up, and a spot at y 400 puts the pivot at y 300.
        clone.transform().setPosition(spot - area->transformVector(tmpl->rect().center()));
    }

    eng::Ref<AutomaticSpawnController> self(*this);
    eng::Ref<eng::GameObject> cloneRef(clone);
    eng::Ref<StickmanUpdater> placeholderRef(*placeholder);
    placeholder->onDie.addListener(*this, [self, cloneRef, placeholderRef] {
        if (self) self->onStickmanDie(cloneRef, placeholderRef);
    });

    // The walk is decided after the clone has its final place, because walk lines the path up with
    // the enemy's x.
    if (isMove && Difficulity >= kWalkFromKills && eng::Random::range(0, kWalkChance) == 0) walk(*placeholder);

    currentStickman_ = &clone.transform();
    currentStickmanUpdater = placeholderRef;
    // Raised last, so listeners already find the new enemy in currentStickmanUpdater.
    onNewStickman.raise(placeholderRef);
}

void AutomaticSpawnController::walk(StickmanUpdater& placeholder) {
    eng::Transform* path = moveableStickmanPoint_.get();
    if (!path) {
        eng::log::warn(fmt::format("{}: no \"{}\" path; the enemy stands", describe(), kMovePoint));
        return;
    }
    eng::Vec3 at = path->position();
    // The path belongs to the spawner and is reused, so it is shifted sideways to each walker; its
    // height and depth stay as set in the scene.
    path->setPosition(eng::Vec3{placeholder.transform().position().x, at.y, at.z});
    auto& mover = placeholder.gameObject().add<MovableObject>();
    mover.speed = kWalkSpeed;
    mover.loopType = eng::LoopType::PingPong;
    mover.points = path;
}

void AutomaticSpawnController::onStickmanDie(eng::Ref<eng::GameObject> clone, eng::Ref<StickmanUpdater> placeholder) {
    StickmanUpdater* p = placeholder.get();
    dieEvent.raise(p ? p->stickman : nullptr);
    // The body falls where the walk left it.
    if (eng::GameObject* c = clone.get(); c && !c->selfOrDescendants<MovableObject>(true).empty()) {
        // The tweens go before stopWalking, and inactive descendants are included so that none is
        // left to move the body.
        for (TweenAction* tween : c->selfOrDescendants<TweenAction>(true)) eng::destroy(tween);
        MovableObject::stopWalking(*c);
    }
    // A listener may have switched the spawner off or removed it: then no successor.
    if (!pendingDestroy() && isActiveAndEnabled()) {
        eng::Ref<AutomaticSpawnController> self(*this);
        // Scheduled before onAStickmanDie, so a listener there that calls Spawn(false) still
        // cancels it. The flag is tested again when the delay ends.
        startRoutine(UniGOFunc::delayRoutine(
            [self] {
                if (self && self->Spawning) self->spawnStickarcher();
            },
            kRespawnDelay));
    }
    onAStickmanDie.raise(placeholder);
}

// The first row containing the score wins, which is why 20 goes to {3, 20} and not {20, 1000000}.
// In the first row Bowman holds 20 of the 26 weight units. An index outside the list falls back to
// the first kind, as does a score that fits no row.
std::string AutomaticSpawnController::GetStickman(int score) const {
    for (const RandomStickmanParameter& row : StickmanScoreRange)
        if (row.ScoreRange.contains(score)) {
            int index = row.StickmanRatio.GetRandomIndex();
            if (index >= 0 && index < static_cast<int>(automaticStickmanList_.size())) return automaticStickmanList_[index];
            break;
        }
    return automaticStickmanList_.front();
}

bool AutomaticSpawnController::superHealth() {
    // Any value other than exactly 1 counts as raised, so a spawner given its own HealthScale is
    // passed over by superHealthNext as well.
    if (HealthScale != 1) return false;
    HealthScale = kSuperHealth;
    return true;
}

void AutomaticSpawnController::superHealthNext() {
    for (AutomaticSpawnController* spawner : eng::findAll<AutomaticSpawnController>())
        if (spawner->superHealth()) return;
}

void AutomaticSpawnController::setOriginPosition() {
    if (eng::Transform* t = currentStickman_.get()) t->setPosition(originPosition_);
}

eng::Vec2 AutomaticSpawnController::getRandomPosition(const eng::RectTransform& area,
                                                      const eng::RectTransform& archerRectTransform) {
    eng::Rect r = area.rect();
    eng::Vec2 min = area.transformPoint(r.min());
    eng::Vec2 max = area.transformPoint(r.max());
    // Half the template's size is kept free on each side: an area from x 0 to 1000 and a template
    // 100 wide give centres from 50 to 950.
    eng::Vec2 half = area.transformVector(archerRectTransform.rect().size() / 2);
    return {eng::Random::range(min.x + half.x, max.x - half.x), eng::Random::range(min.y + half.y, max.y - half.y)};
}

std::vector<eng::RectTransform*> AutomaticSpawnController::allStickman(const std::vector<eng::Transform*>& spawner) {
    std::vector<eng::RectTransform*> out;
    for (eng::Transform* s : spawner) {
        if (!s) continue;
        for (const auto& child : s->gameObject().children()) {
            StickmanUpdater* p = child->get<StickmanUpdater>();
            eng::RectTransform* rect = child->rectTransform();
            // The inactive template is a child too and is dropped by this test, so it never blocks
            // a spot.
            if (!p || !rect || !child->activeInHierarchy()) continue;
            // An empty placeholder left by a removed corpse holds no place.
            StickmanArcherCharacter* c = p->stickman.get();
            if (c && c->archer()) out.push_back(rect);
        }
    }
    return out;
}

bool AutomaticSpawnController::isOverlap(eng::Vec2 position, const eng::RectTransform& archerRectTransform,
                                         const eng::RectTransform& otherRectTransform) {
    // The spot is where the rectangle's centre lands, so the corners are taken from the centre.
    eng::Rect own = archerRectTransform.rect();
    eng::Vec2 a = position + archerRectTransform.transformVector(own.min() - own.center());
    eng::Vec2 b = position + archerRectTransform.transformVector(own.max() - own.center());
    eng::Rect other = otherRectTransform.rect();
    eng::Vec2 c = otherRectTransform.transformPoint(other.min());
    eng::Vec2 d = otherRectTransform.transformPoint(other.max());
    // The rectangles overlap only if they meet on both axes. Spans 0 to 100 and 100 to 200 in x
    // pass the x test, as the comparisons include equality.
    return b.x >= c.x && d.x >= a.x && c.y <= b.y && d.y >= a.y;
}

bool AutomaticSpawnController::isOverlap(eng::Vec2 position, const eng::RectTransform& archerRectTransform,
                                         const std::vector<eng::RectTransform*>& otherRectTransform) {
    for (const eng::RectTransform* other : otherRectTransform)
        if (other && isOverlap(position, archerRectTransform, *other)) return true;
    return false;
}

}  // namespace game
