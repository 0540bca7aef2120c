#pragma once
// One row of the shop's weapons tab: the weapon's name, price, damage bar and power text; a locked
// view with its price while the weapon is not owned, and the active mark or the button that makes it
// active once it is. Short of coins, the player may try the weapon in one endless match for a video.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "game/meta/catalogue/WeaponPref.hpp"

namespace game {

class WeaponItemController : public eng::Cloneable<WeaponItemController> {
public:
    /// The row's weapon: an index of `WeaponPref::weapons()`, set on each row in the scene.
    int WeaponID = 0;
    /// The weapon's record, taken when the row is created (null before, or for an index outside
    /// the catalogue).
    const WeaponPref::WeaponProperty* property = nullptr;
    /// Child "Locked": shown while the weapon is not owned.
    eng::Ref<eng::GameObject> lockedView;
    /// Child "Enabled": shown once it is owned.
    eng::Ref<eng::GameObject> enabledView;

    /// The title of the question that offers a try for a video, and its two lines.
    static constexpr const char* notEnoughTitle = "NOT ENOUGH COIN";
    static constexpr const char* notEnoughText = "WATCH A VIDEO\nTO TRY THIS WEAPON?";

    WeaponItemController();
    /// Fills in the weapon's name, price, damage bar and texts.
    void awake() override;
    /// Scrolls the active (or the window's preferred) row into view, then refreshes.
    void onEnable() override;
    void start() override;

    /// Handler "buyButtonClicked": buys the weapon and makes it active; short of coins, offers a try
    /// for a video.
    void buyButtonClicked();
    /// Handler "activeButtonClicked": makes the owned weapon the active one.
    void activeButtonClicked();
    /// Handler "trialButtonClicked": one endless match with this weapon for a rewarded video.
    void trialButtonClicked();
    /// Shows the locked or the owned view, and in the owned one whether the weapon is the active one.
    void updateUI();
    /// updateUI on every weapon row.
    static void updateUIAll();
    /// Scrolls the row into view (a frame later, once the layout has settled).
    void setAtView();
    /// Waits `time` real seconds, then removes every tween of the object.
    eng::Routine destroyTweens(eng::Ref<eng::GameObject> object, float time);

    /// The scroll into view of a row of a horizontal list, shared by the shop's rows: a frame later the
    /// list's content moves so that the row is centred, as far as the content reaches, and stops
    /// gliding.
    static eng::Routine setAtViewRoutine(eng::Ref<eng::RectTransform> row);

private:
    /// Marks the window the row sits in as changed, so that closing it reloads the scene.
    void markWindowChanged();
    /// Asks for a video; one watched to the end starts an endless match with this weapon.
    void tryForVideo();
};

}  // namespace game
