#pragma once
// A drop zone: a rectangle of the arena above which pick-ups appear, one at a time at random
// moments, chosen at random from its list. Pausing it also holds its fallen pick-ups still.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace game {

class ItemSpawnController : public eng::Cloneable<ItemSpawnController> {
public:
    /// Game seconds before the first drop; negative: drawn from the range once, then kept.
    float delayFirst = -1;
    /// The range of game seconds between drops, both ends included.
    float delayRangeMin = 15;
    float delayRangeMax = 30;
    /// The pick-up templates that may drop; each drop picks one, all alike likely.
    std::vector<eng::Ref<eng::GameObject>> items;
    /// Drops are allowed.
    bool playing = true;

    ItemSpawnController();
    void onEnable() override;

    /// Drops one pick-up now, when the zone is active in the scene (the endless match's rewards).
    void genNewItem();
    /// Makes one `item` above a random place of the zone; none while the endless match is not running.
    eng::GameObject* genNewitem(const eng::GameObject& item);
    /// Waits while paused, then `delay` game seconds, drops one and schedules the next.
    eng::Routine genNewitem(float delay);
    /// A random pause between drops from the range.
    float getDelay() const;
    /// Handler "stopAll": no drops, and the pick-ups it dropped hang still.
    void stopAll();
    /// Handler "enableAll": its pick-ups move again and drops resume.
    void enableAll();

private:
    /// One pick-up of the list, or none when the list is empty.
    const eng::GameObject* pickItem() const;
    /// Every body below the zone, inactive ones included, simulating or not.
    void simulateAll(bool on);
};

}  // namespace game
