/*
 * Runs a level's enemy waves by switching three spawners: a main one for single enemies and two
 * copies for phases with two enemies. start wires the main spawner's events into the shared
 * OnNewStickman and OnAStickmanDie, and each two-enemy phase does the same for the copies, so one
 * counter sees every arrival. A main enemy's death may start a phase once the countdown has run
 * out, and the deaths of the copies' enemies lead back to the main spawner. Reaching
 * MaximumStickman ends spawning. Difficulty, barriers and reward points are kept alongside.
 */
#include "game/modes/level/LevelPlayingSceneBotGenerator.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/foundation/util/UniGOFunc.hpp"
#include "game/modes/bots/AutomaticStickmanController.hpp"
#include "game/modes/bots/BotSchedule.hpp"
#include "game/modes/endless/PlayingSceneController.hpp"
#include "game/modes/endless/RewardSchedule.hpp"
#include "game/services/facade/GlobalFunction.hpp"

namespace game {

namespace {

// Follows spawner, updater, character and archer in turn; a missing link counts as no living
// enemy.
bool living(const AutomaticSpawnController* s) {
    StickmanUpdater* p = s ? s->currentStickmanUpdater.get() : nullptr;
    StickmanArcherCharacter* c = p ? p->stickman.get() : nullptr;
    StickmanArcherController* a = c ? c->archer() : nullptr;
    return a && a->alive();
}

}  // namespace

LevelPlayingSceneBotGenerator::LevelPlayingSceneBotGenerator() {
    static const bool registered = [] {
        eng::Handlers::add("AddDifficulity", &LevelPlayingSceneBotGenerator::AddDifficulity);
        eng::Handlers::add("shareButton", &LevelPlayingSceneBotGenerator::shareButton);
        return true;
    }();
    (void)registered;
}

void LevelPlayingSceneBotGenerator::awake() {
    BotSchedule::reset();
}

void LevelPlayingSceneBotGenerator::start() {
    AutomaticSpawnController* main = mainAutomatic.get();
    if (!main) {
        eng::log::error("level waves: no main spawner; no enemy comes");
        return;
    }
    // Without the holder the level still runs, one enemy at a time.
    if (!makeCopies())
        eng::log::error(
            fmt::format("level waves: no \"{}\" with two markers; one enemy at a time", kTwoSpawnersName));
    // Raised once the copies exist but before the loop below, so a listener may still change
    // HealthScale. Listeners it adds to the spawners' own events would be dropped by that loop.
    OnInitializedStickman.raise();

    for (AutomaticSpawnController* s : spawners()) {
        s->onNewStickman = {};
        s->onAStickmanDie = {};
        s->HealthScale = HealthScale;
        s->Spawning = false;
    }
    // The listeners hold a checked reference, so a call after this component is gone does nothing.
    eng::Ref<LevelPlayingSceneBotGenerator> self(this);
    OnNewStickman.addListener(*this, [self](eng::Ref<StickmanUpdater>) {
        if (self) self->onNewStickman();
    });
    OnAStickmanDie.addListener(*this, [self](eng::Ref<StickmanUpdater>) {
        if (self) self->CheckNoneBot();
    });
    TwoStickanGeneratePeriod_ = drawTwoStickmanPeriod();
    main->onAStickmanDie.addListener(*this, [self](eng::Ref<StickmanUpdater> dead) {
        if (self) self->onMainStickmanDie(dead);
    });
    main->onNewStickman.addListener(*this, [self](eng::Ref<StickmanUpdater> enemy) {
        if (self) self->OnNewStickman.raise(enemy);
    });
    // Switched on last, after the listeners are in place, so that the first enemy is counted too.
    main->Spawn(true);
    barriers_.begin();
}

void LevelPlayingSceneBotGenerator::update() {
    // Runs on below zero; only a main enemy's death tests it. With a period of 12 seconds and
    // deaths at 9 and 14, the phase starts at 14.
    TwoStickanGeneratePeriod_ -= eng::Time::deltaTime();
}

bool LevelPlayingSceneBotGenerator::makeCopies() {
    eng::Transform* found = find(kTwoSpawnersName);
    eng::GameObject* holder = found ? &found->gameObject() : nullptr;
    if (!holder || holder->childCount() < 2) return false;
    // Both markers are taken before clones join the same holder. Child 0 marks the side place and
    // child 1 the centre.
    eng::Ref<eng::GameObject> sideMarker(holder->childAt(0)), centreMarker(holder->childAt(1));
    eng::GameObject& centre = eng::instantiate(mainAutomatic->gameObject(), holder);
    updateSameSize(centreMarker->transform(), centre.transform());
    // Cloned from the centre copy, which has already been fitted to its marker, and then fitted to
    // its own.
    eng::GameObject& side = eng::instantiate(centre, holder);
    updateSameSize(sideMarker->transform(), side.transform());
    AutomaticStickmanCenter = centre.get<AutomaticSpawnController>();
    AutomaticStickmanSide = side.get<AutomaticSpawnController>();
    holder->setName(holder->name() + "[Updated]");
    // The markers have served only to place the copies, so they go once both are fitted.
    eng::destroy(*sideMarker);
    eng::destroy(*centreMarker);
    return true;
}

std::vector<AutomaticSpawnController*> LevelPlayingSceneBotGenerator::spawners() const {
    std::vector<AutomaticSpawnController*> out;
    // Missing copies are skipped, so with makeCopies failed the list holds just the main spawner.
    for (const eng::Ref<AutomaticSpawnController>& s :
         {mainAutomatic, AutomaticStickmanCenter, AutomaticStickmanSide})
        if (s) out.push_back(s.get());
    return out;
}

float LevelPlayingSceneBotGenerator::drawTwoStickmanPeriod() const {
    const AutomaticSpawnController* main = mainAutomatic.get();
    if (!main) return 0;
    float u = eng::Random::value();
    // The curve bends the even draw before it is spread over the range: for 10 to 20 and a curve
    // value of 0.25, the period is 10 + 10 * 0.25 = 12.5. Without a curve the draw is used as it
    // is.
    float c = main->TwoStickanPeriodCurve ? main->TwoStickanPeriodCurve->evaluate(u) : u;
    return main->TwoStickmanPeriodRange.x +
           (main->TwoStickmanPeriodRange.y - main->TwoStickmanPeriodRange.x) * c;
}

void LevelPlayingSceneBotGenerator::onNewStickman() {
    // The count covers all three spawners. With a maximum of 5, the fifth arrival stops further
    // spawning but stays in play itself.
    if (++NewStickmanCount >= MaximumStickman) StopGenerate();
}

void LevelPlayingSceneBotGenerator::onMainStickmanDie(eng::Ref<StickmanUpdater> dead) {
    // The phase starts before the death is passed on, so listeners of OnAStickmanDie run after the
    // switch of spawners. Generating_ keeps the last enemy's death from starting a new phase.
    if (isTwoStickman && TwoStickanGeneratePeriod_ <= 0 && Generating_ && AutomaticStickmanCenter &&
        AutomaticStickmanSide)
        startTwoStickmanPhase();
    OnAStickmanDie.raise(dead);
}

void LevelPlayingSceneBotGenerator::startTwoStickmanPhase() {
    TwoStickanGeneratePeriod_ = drawTwoStickmanPeriod();
    mainAutomatic->Spawn(false);
    const bool centreLeads = eng::Random::range(0, 2) == 1;
    // Despite the names, sub brings its enemy first and lead follows after a random wait. The draw
    // decides which place gets which role.
    eng::Ref<AutomaticSpawnController> lead = centreLeads ? AutomaticStickmanCenter : AutomaticStickmanSide;
    eng::Ref<AutomaticSpawnController> sub = centreLeads ? AutomaticStickmanSide : AutomaticStickmanCenter;
    // Each phase gets its own flag, shared by its listeners; lead's first enemy sets it, meaning
    // that both enemies have come.
    auto phase = std::make_shared<TwoStickmanPhase>();
    eng::Ref<LevelPlayingSceneBotGenerator> self(this);

    lead->onNewStickman = {};
    lead->onNewStickman.addListener(*this, [self, phase](eng::Ref<StickmanUpdater> enemy) {
        if (!self) return;
        self->OnNewStickman.raise(enemy);
        phase->Destroyable = true;
    });
    sub->onNewStickman = {};
    sub->onNewStickman.addListener(*this, [self](eng::Ref<StickmanUpdater> enemy) {
        if (self) self->OnNewStickman.raise(enemy);
    });
    for (const eng::Ref<AutomaticSpawnController>& copy : {lead, sub}) {
        // Drops the listener of an earlier phase, which would otherwise handle the same death
        // again and raise OnAStickmanDie twice.
        copy->onAStickmanDie = {};
        copy->onAStickmanDie.addListener(*this, [self, copy, phase](eng::Ref<StickmanUpdater> dead) {
            if (self) self->onCopyDie(copy, phase, dead);
        });
    }

    sub->Spawn(true);
    startRoutine(UniGOFunc::delayRoutine(
        [self, lead] {
            // Generating_ is tested again because sub's enemy may be the last one; if it arrives
            // inside Spawn(true) above, StopGenerate has already run and could not cancel a
            // routine started after it.
            if (self && self->Generating_ && lead) lead->Spawn(true);
        },
        eng::Random::range(0.0f, kSecondEnemyWait)));
}

void LevelPlayingSceneBotGenerator::onCopyDie(eng::Ref<AutomaticSpawnController> copy,
                                              std::shared_ptr<TwoStickmanPhase> phase,
                                              eng::Ref<StickmanUpdater> dead) {
    // Until the second enemy has come the first copy keeps respawning its own; after it, each copy
    // stops at its enemy's death.
    if (phase->Destroyable && copy) {
        // Only the copy whose enemy died stops, while the other stays on until its own enemy dies.
        // Its death event is left alone, since this call comes from a listener on it.
        copy->Spawn(false);
        copy->onNewStickman = {};
    }
    const bool anyOn = (AutomaticStickmanCenter && AutomaticStickmanCenter->Spawning) ||
                       (AutomaticStickmanSide && AutomaticStickmanSide->Spawning);
    // Holds after the second copy has stopped, so the first death of a pair does not bring the
    // main spawner back beside the remaining enemy.
    if (!anyOn) {
        eng::Ref<LevelPlayingSceneBotGenerator> self(this);
        startRoutine(UniGOFunc::delayRoutine(
            [self] {
                if (self && self->Generating_ && self->mainAutomatic) self->mainAutomatic->Spawn(true);
            },
            kBackToOneDelay));
    }
    OnAStickmanDie.raise(dead);
}

void LevelPlayingSceneBotGenerator::StopGenerate() {
    // Cleared before the spawners are switched off, so anything that reacts to the switch already
    // sees that spawning has ended. Stopping the routines then cancels a pending second enemy or
    // return to the main spawner.
    Generating_ = false;
    for (AutomaticSpawnController* s : spawners()) s->Spawn(false);
    stopAllRoutines();
}

bool LevelPlayingSceneBotGenerator::isHavingBot() const {
    for (AutomaticSpawnController* s : spawners())
        if (living(s)) return true;
    return false;
}

// Can be false between a two-enemy phase and the main spawner's return, as all three are off
// during kBackToOneDelay; false alone does not mean the waves are over.
bool LevelPlayingSceneBotGenerator::isInGenerating() const {
    for (AutomaticSpawnController* s : spawners())
        if (s->Spawning) return true;
    return false;
}

void LevelPlayingSceneBotGenerator::stickmanSuperHealth() {
    // Searches all spawners found by the engine, not just the three here, and stops at the first
    // that accepts, so one call strengthens at most one.
    for (AutomaticSpawnController* s : eng::findAll<AutomaticSpawnController>())
        if (s->superHealth()) return;
}

void LevelPlayingSceneBotGenerator::AddDifficulity(eng::Ref<StickmanArcherCharacter>) {
    ++Difficulity_;
    // The count is raised first, so the schedule, the super-health counts and the barriers all
    // work from the same new value.
    BotSchedule::step(kMatchSchedule, Difficulity_);
    for (int k : kSuperHealthCounts)
        if (k == Difficulity_) stickmanSuperHealth();
    UpdateBarrier();
}

void LevelPlayingSceneBotGenerator::UpdateBarrier() {
    barriers_.update(Difficulity_, BarrierVertical, BarrierRotate);
}
void LevelPlayingSceneBotGenerator::ShowBarrier() {
    barriers_.show(BarrierVertical, BarrierRotate);
}
void LevelPlayingSceneBotGenerator::HideBarrier() {
    barriers_.hide();
}

void LevelPlayingSceneBotGenerator::shareButton() {
    GlobalFunction::onePlayerShareScore();
}

void LevelPlayingSceneBotGenerator::CheckNoneBot() {}

const std::vector<int>& LevelPlayingSceneBotGenerator::rewardScorePoints() {
    // Drawn on first use and then kept, so hasReward answers the same for a score throughout the
    // match.
    if (rewardScorePoints_.empty()) rewardScorePoints_ = RewardSchedule::draw();
    return rewardScorePoints_;
}

bool LevelPlayingSceneBotGenerator::hasReward(int score) {
    return RewardSchedule::holds(rewardScorePoints(), score);
}

void LevelPlayingSceneBotGenerator::updateSameSize(const eng::Transform& source, eng::Transform& target) {
    PlayingSceneController::updateSameSize(source, target);
}

void LevelPlayingSceneBotGenerator::moveStickarcher(StickmanUpdater& player) {
    PlayingSceneController::moveStickarcher(player);
}

eng::Transform* LevelPlayingSceneBotGenerator::find(std::string_view name) {
    eng::GameObject* found = PlayingSceneController::find(name);
    return found ? &found->transform() : nullptr;
}

// Builds a parentless object and returns it inactive, so the caller has to place and activate it.
// At most the first two children are cloned, and a source with fewer gives what it has.
AutomaticSpawnController* LevelPlayingSceneBotGenerator::cloneSpawner(
    const AutomaticSpawnController& spawner) {
    eng::GameObject& source = spawner.gameObject();
    eng::GameObject& copy = eng::GameObject::create(source.name(), nullptr, true);
    copy.setActive(false);
    for (int i = 0; i < std::min(2, source.childCount()); ++i) eng::instantiate(*source.childAt(i), &copy);
    return &UniGOFunc::CopyComponent(spawner, copy);
}

eng::Routine LevelPlayingSceneBotGenerator::delayRoutine(std::function<void()> action, float delay) {
    return UniGOFunc::delayRoutine(std::move(action), delay);
}

}  // namespace game
