/*
 * Keeps one background of a list current, starting from the level the map centres on. Init sets
 * the whole list at once, while SetBackground fades between two entries; both record the clamped
 * index, which the next fade starts from.
 */
#include "game/modes/level/LevelPanelBackgroundsViewController.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handlers.hpp"
#include "game/modes/level/LevelList.hpp"

namespace game {

LevelPanelBackgroundsViewController::LevelPanelBackgroundsViewController() {
    static const bool registered = [] {
        eng::Handlers::add("SetBackground", &LevelPanelBackgroundsViewController::SetBackground);
        return true;
    }();
    (void)registered;
}

void LevelPanelBackgroundsViewController::awake() {
    // Integer division picks the set: row 37 gives 37 / 10 = 3.
    Init(LevelList::NextPlayingLevel() / kLevelsPerBackground);
}

int LevelPanelBackgroundsViewController::clamp(int index) const {
    // An empty list gives 0, not -1, so callers must still check for emptiness before indexing.
    return std::clamp(index, 0, std::max(0, static_cast<int>(Backgrounds.size()) - 1));
}

void LevelPanelBackgroundsViewController::Init(int Index) {
    const int k = clamp(Index);
    for (int i = 0; i < static_cast<int>(Backgrounds.size()); ++i) {
        if (!Backgrounds[i]) continue;
        Backgrounds[i]->Index = i;
        Backgrounds[i]->Init(i == k);
    }
    CurrentIndex_ = k;
    if (!Backgrounds.empty() && Backgrounds[k]) Backgrounds[k]->gameObject().setAsLastSibling();
}

void LevelPanelBackgroundsViewController::SetBackground(int Index) {
    if (Backgrounds.size() < 2) return;
    const int next = clamp(Index);
    // Hide must precede Show: when both are the same background, Show then restores its order and
    // flag.
    if (LevelPanelBackgroundViewController* old = Backgrounds[CurrentIndex_].get()) old->Hide();
    if (LevelPanelBackgroundViewController* shown = Backgrounds[next].get()) shown->Show();
    CurrentIndex_ = next;
}

}  // namespace game
