#pragma once
// TEMPORARY until the chests land: what the achievements need of them.
#include <memory>

namespace eng {
class Sprite;
}

namespace game::achievement_chests {

int chestCount();
std::shared_ptr<eng::Sprite> picture(int chestID);
bool add(int chestID);
void open(int chestID);

}  // namespace game::achievement_chests
