#pragma once
// One row of the achievement window: the achievement's text, its coin reward and chest, its
// progress as a count and a bar, and the claim button once its goal is reached.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"

namespace game {

class ArchievementInterface;

class AchievementItemController : public eng::Cloneable<AchievementItemController> {
public:
    /// The catalogue entry the row shows.
    int achievementID = 0;
    /// The chest marker, shown when the achievement grants a chest.
    eng::Ref<eng::GameObject> ChestTranform;
    /// The chest's picture.
    eng::Ref<eng::Image> ChestImage;
    /// Whether the row's claim button shows.
    bool IsClaimable = false;

    AchievementItemController();
    void onEnable() override;

    /// Writes the row from its achievement. The children it fills: "Description", "Coin", "Count"
    /// (each holding a text; the bar "Process/Top" below "Count"), "Order", "Claim", "Nonclaim". A
    /// daily achievement claimed today, or one whose record did not load, hides the whole row.
    void UpdateView();
    /// Handler "claim": pays the reward, then refreshes this row, the window's ladder (the next
    /// tier of the kind takes the row's place) and every achievement button.
    void claim();

    /// The achievement of the row; null when its record did not load or the entry is none.
    ArchievementInterface* achievement() const;
    /// The count as the row writes it, the first number in cyan: a daily achievement shows its
    /// counter (up to the goal) out of the goal; another one its claims out of the next claim.
    static std::string countText(const ArchievementInterface& a);
    /// How full the bar is: a daily achievement's share of its goal; another one empty below the
    /// goal and full at it.
    static float fill(const ArchievementInterface& a);

private:
    void setText(const char* child, const std::string& text) const;
};

}  // namespace game
