#include "content/sprites/AchievementSprites.hpp"

#include <vector>

#include "content/ui/ProgressBar.hpp"
#include "engine/render/SpriteRegistry.hpp"

namespace content {

namespace {

using eng::Color;
using eng::Painter;
using eng::Vec2;

/// A cup with two handles on a stem and a stand, in white for the chip to tint.
void paintTrophy(Painter& p, Vec2 s) {
    const Color white = Color::white();
    const float cx = s.x / 2;
    // The handles first: the bowl covers their inner halves.
    p.ring({cx - 34, 86}, 18, 7, white);
    p.ring({cx + 34, 86}, 18, 7, white);
    std::vector<Vec2> bowl{{cx - 38, 110}, {cx + 38, 110}, {cx + 34, 80}, {cx + 20, 60},
                           {cx + 8, 54},   {cx - 8, 54},   {cx - 20, 60}, {cx - 34, 80}};
    p.polygon(bowl, white);
    p.fillRoundedRect({cx - 7, 32, 14, 26}, 3, white);
    p.fillRoundedRect({cx - 26, 18, 52, 16}, 5, white);
}

}  // namespace

void registerAchievementSprites() {
    eng::SpriteRegistry::addProcedural(sprite::trophy, 128, 128, paintTrophy);
    ui::registerBarSprite(sprite::achievementBar, {achievementBarWidth, achievementBarHeight});
}

}  // namespace content
