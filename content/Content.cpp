/*
 * Fills the engine's registries with the game's content by calling one registration function after
 * another, each for its own kind of resource, with the scenes last. A flag inside the function
 * lets the whole sequence run once per process, so each entry point that needs content can call it
 * without knowing whether another already did.
 */
#include "content/Content.hpp"

#include "content/anim/UiClips.hpp"
#include "content/audio/BackgroundMusicTemplate.hpp"
#include "content/audio/Sounds.hpp"
#include "content/audio/WeaponSounds.hpp"
#include "content/look/Sprites.hpp"
#include "content/physics/ArenaPhysics.hpp"
#include "content/scenes/ItemPanelHud.hpp"
#include "content/scenes/SceneList.hpp"
#include "content/sprites/BackdropSprites.hpp"
#include "content/sprites/BlastSprites.hpp"
#include "content/sprites/FighterSprites.hpp"
#include "content/sprites/GuideSprites.hpp"
#include "content/sprites/LevelSprites.hpp"
#include "content/sprites/OfferSprites.hpp"
#include "content/sprites/ProjectileSprites.hpp"
#include "content/sprites/SkillSprites.hpp"
#include "content/sprites/SkinSprites.hpp"
#include "content/sprites/WeaponSprites.hpp"
#include "content/templates/AimPieces.hpp"
#include "content/templates/BossTemplates.hpp"
#include "content/templates/CharacterPreviewTemplates.hpp"
#include "content/templates/CombatTemplates.hpp"
#include "content/templates/FighterTemplates.hpp"
#include "content/templates/ItemTemplates.hpp"
#include "content/templates/ShieldTemplate.hpp"
#include "content/templates/SkinTemplates.hpp"
#include "content/ui/PlayerLevel.hpp"
#include "content/ui/PopupTemplates.hpp"

namespace content {

void registerAll() {
    static bool done = false;
    if (done) return;
    // Set before the work, not after it: a registration that called back into this function would
    // return at once instead of recursing. It also means that an exception halfway leaves the flag
    // up, and a later call does not try again. The flag is a plain bool without a lock, so the
    // first call must finish before another thread makes one.
    done = true;
    registerSprites();
    registerPlayerLevelSprites();
    registerBackdropSprites();
    registerFighterSprites();
    registerSkinSprites();
    registerLevelSprites();
    registerOfferSprites();
    registerBossSprites();
    registerAimSprites();
    registerSounds();
    registerUiClips();
    registerBackgroundMusic();
    registerPopupTemplates();
    registerArenaPhysics();
    registerCombatTemplates();
    registerWeaponSprites();
    registerProjectileSprites();
    registerBlastSprites();
    registerSkillSprites();
    registerWeaponSounds();
    registerFighterTemplates();
    registerShieldTemplate();
    registerItemTemplates();
    registerItemPanelSprites();
    registerGuideSprites();
    registerSkinTemplates();
    registerCharacterPreviewTemplates();
    registerBossTemplates();
    registerScenes();
}

}  // namespace content
