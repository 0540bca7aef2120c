#pragma once
// The shop window: tab pages for weapons, coins, items and characters, opened on a chosen tab. While
// it is up it holds the banner off.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"

namespace game {

class ShopCoinController : public eng::Cloneable<ShopCoinController> {
public:
    /// The template the window is made from.
    static constexpr const char* resourceName = "ShopCoins";
    /// Tab numbers.
    static constexpr int weaponsTab = 0, coinsTab = 1, itemsTab = 2, charactersTab = 3;
    /// Real seconds after a show during which a close is ignored (a double tap must not close it).
    static constexpr float closeGuardSeconds = 0.5f;

    /// The weapon row to scroll to when the weapons tab opens (-1: none); cleared two frames after
    /// the window shows.
    static inline int PreferWeaponID = -1;
    /// The item-bought sound, loaded on first use.
    static inline std::shared_ptr<const eng::AudioClip> MuaVatPhamAudio;

    /// The tab pages, by tab number.
    std::vector<eng::Ref<eng::GameObject>> Panels;
    /// The tab buttons, by tab number.
    std::vector<eng::Ref<eng::Button>> Tabs;
    /// Destroy the window on close instead of hiding it.
    bool DestroyOnClose = false;
    /// Real time of the last show.
    float lastShowTime = 0;
    /// A weapon or character changed while the window was open: closing reloads the scene.
    bool changedWeapon = false;

    ShopCoinController();
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    /// Brings the window up, on top of its siblings, on tab `id`.
    void show(int id);
    /// Handler "switchTab": shows tab `id`'s page; its own tab button stops reacting and reads as
    /// the selected one.
    void switchTab(int id);
    /// Handler "close": hides (or destroys) the window, ignored within half a second of opening.
    void close();
    /// Plays the item-bought sound on the persistent sound player.
    static void ItemBuySound();
    /// The window a screen keeps in `kept`: made from the template under the top canvas on first use.
    static ShopCoinController* openOrCreate(eng::Ref<ShopCoinController>& kept);
};

}  // namespace game
