#pragma once
// The five medals a level win can earn, with the name, text colour, experience reward and picture
// of each.
#include <memory>
#include <string>

namespace eng {
class Sprite;
}

namespace game {

class GameMedal {
public:
    /// A level's medal, from none to every kill a headshot.
    enum class LevelMedal { None = 0, Silver = 1, Golden = 2, Diamond = 3, Master = 4 };

    /// The name shown for the medal ("" for none; anything out of range reads as Master).
    static std::string GetMedalName(LevelMedal medal);
    /// Six hex digits of the colour the name is shown in.
    static std::string GetMedalColor(LevelMedal medal);
    /// Experience a win with this medal is worth (0 out of range).
    static int GetRewardEXP(LevelMedal medal);
    /// The picture "Medal_" + the medal's enum name; null when it cannot be loaded.
    static std::shared_ptr<eng::Sprite> GetMedalImage(LevelMedal medal);
    /// The enum member's name ("None" to "Master"; out of range reads as "Master").
    static std::string enumName(LevelMedal medal);
};

}  // namespace game
