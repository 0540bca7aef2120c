/*
 * Builds the boss templates from a table of data. Each row of kBosses gives a template name, a
 * fighter to start from, a body colour and the skin parts to hang on it. registerBossTemplates
 * hands the resource system one builder per row, and that builder calls buildBoss, which takes an
 * ordinary fighter template and then changes its scale, sounds, health, colour, parts and, where
 * the row asks for it, projectile. A new boss that fits this pattern needs only a new row.
 */
#include "content/templates/BossTemplates.hpp"

#include <memory>
#include <vector>

#include "content/templates/CombatTemplates.hpp"
#include "content/templates/FighterTemplates.hpp"
#include "content/templates/SkinTemplates.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "game/combat/fighter/HealthController.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/fighter/StickmanColorChange.hpp"
#include "game/combat/fighter/WeaponGenerator.hpp"

namespace content {

namespace {

using eng::Color;

/// Weapon indexes of the fighter templates.
enum Weapon { Bow = 0, Spear = 1, Snowball = 2, MagicCard = 5, Axe = 6, Grenade = 7 };

// Set on the template's root, so it also enlarges what hangs below; part sizes in the table are
// given before it, and a crown 48 wide grows to 60.
constexpr float kBossScale = 1.25f;
constexpr float kBossHealth = 400;
// One constant for both the registration and the boss row, since the projectile is looked up by
// this name.
constexpr const char* kShovel = "Shovel";

// projectile stays last with a null default, so rows that keep their weapon's own projectile can
// leave it out.
struct Boss {
    const char* name;
    int weapon;
    Color body;
    std::vector<SkinPart> parts;
    const char* projectile = nullptr;  ///< replaces the weapon's own
};

SkinPart crown(Color tint = Color::white()) {
    return {"Head_HHH", "boss.crown", {48, 32}, {0, 46}, 0, tint};
}
SkinPart hornHelm(Color tint) {
    return {"Head_HHH", "skin.hornHelm", {74, 45}, {0, 42}, 0, tint};
}
SkinPart helmet() {
    return {"Head_HHH", "boss.helmet", {48, 54}, {0, 24}};
}
SkinPart crest(Color tint) {
    return {"Head_HHH", "boss.crest", {58, 25}, {-6, 54}, 0, tint};
}
SkinPart shield(Color tint) {
    return {"BackBone_BBB", "boss.shield", {50, 50}, {-16, 8}, 0, tint};
}
// Callers vary height and tilt, so several bands with opposite angles, such as 14 and -10 degrees
// on the head, read as wrapping.
SkinPart band(const char* bone, float y, float angle, Color tint) {
    return {bone, "skin.band", {34, 8}, {0, y}, angle, tint};
}

// Must stay above kBosses, whose rows copy it during initialisation: objects at namespace scope in
// one source file are initialised in order of definition.
const Color kLinen = Color::hex(0xefe3c2);

const std::vector<Boss> kBosses = {
    {"Boss Archer Start", Bow, Color::hex(0x5d4037), {crown()}},
    {"Boss Snowboy",
     Snowball,
     Color::hex(0x4fc3f7),
     {{"Head_HHH", "boss.beanie", {46, 42}, {0, 40}, 0, Color::hex(0xe3f2fd)},
      {"Neck_HHH", "skin.scarf", {30, 22}, {3, 8}, 0, Color::hex(0xd32f2f)}}},
    {"1-StickmanMummie",
     Bow,
     Color::hex(0x8d7b5a),
     {band("Head_HHH", 12, 14, kLinen),
      band("Head_HHH", 26, -10, kLinen),
      band("Shoulder_BBB", 8, -18, kLinen),
      band("BackBone_BBB", 8, 12, kLinen),
      band("Pelvis_BBB", 4, -8, kLinen),
      {"L_Femoral_LLL", "skin.band", {26, 8}, {2, -14}, -70, kLinen}}},
    {"Spearman Sparta",
     Spear,
     Color::hex(0x8d5a2b),
     {helmet(), crest(Color::hex(0xc62828)), shield(Color::hex(0xc62828))}},
    {"4-Spearman Nasus", Spear, Color::hex(0x212121), {{"Head_HHH", "boss.jackal", {56, 66}, {6, 30}}}},
    {"6-StickmanAxe6", Axe, Color::hex(0x455a64), {hornHelm(Color::white())}},
    {"3-StickmanGrenade",
     Grenade,
     Color::hex(0x33691e),
     {{"Head_HHH", "boss.goggles", {46, 23}, {2, 26}}, band("Pelvis_BBB", 4, 0, Color::hex(0x5d4037))}},
    {"Boss Archer", Bow, Color::hex(0x8a6500), {crown(Color::hex(0xfff3c4))}},
    {"7-Bowman",
     Bow,
     Color::hex(0x111111),
     {crown(Color::hex(0xbdbdbd)), band("Head_HHH", 20, 0, Color::hex(0xc62828))}},
    {"5-StickmanAxe5", Axe, Color::hex(0x6d4c41), {hornHelm(Color::hex(0xffcc80))}},
    {"7-StickmanAxe8", Axe, Color::hex(0x263238), {hornHelm(Color::hex(0xef9a9a))}},
    {"9-Spearman",
     Spear,
     Color::hex(0x1a237e),
     {helmet(), crest(Color::hex(0xfdd835)), shield(Color::hex(0x1e88e5))}},
    {"2-StickmanShovel",
     Axe,
     Color::hex(0x6d4c41),
     {{"Head_HHH", "boss.minerHelm", {56, 38}, {2, 40}}},
     kShovel},
    {"Bowman Saberlight",
     Bow,
     Color::hex(0x0d47a1),
     {{"BackBone_BBB", "boss.saber", {18, 92}, {-16, 14}, 30}}},
    {"12-StickmanMagicCard",
     MagicCard,
     Color::hex(0x4a148c),
     {{"Head_HHH", "boss.topHat", {44, 54}, {0, 58}}}},
};

// The fighter template has to carry a StickmanArcherCharacter, which is used unchecked; a health
// bar and an archer are optional, and their steps are skipped when absent.
std::unique_ptr<eng::GameObject> buildBoss(const Boss& boss) {
    auto root = buildFighterTemplate(static_cast<std::size_t>(boss.weapon), boss.name);
    root->transform().setLocalScale({kBossScale, kBossScale});
    auto& character = *root->get<game::StickmanArcherCharacter>();
    character.beHitSound = eng::AudioClip::named("behit");
    character.dieSound = eng::AudioClip::named("die");
    if (auto* bar = root->getInChildren<game::HealthController>(true)) bar->maximumHealth = kBossHealth;
    if (game::StickmanArcherController* archer = character.archer()) {
        auto& colour = archer->gameObject().add<game::StickmanColorChange>();
        colour.color = boss.body;
        // Runs before the skin parts are added, so this call cannot reach their tints.
        colour.ApplyColor(archer->gameObject());
    }
    for (const SkinPart& part : boss.parts) addSkinPart(*root, part);
    // The shovel boss starts as the axe fighter, index 6, and here each of its weapon anchors is
    // switched to the shovel.
    if (boss.projectile)
        for (game::WeaponGenerator* anchor : root->descendants<game::WeaponGenerator>(true))
            anchor->arrowTemplate = eng::Resources::loadTemplate(boss.projectile);
    return root;
}

}  // namespace

void registerBossTemplates() {
    // Registered ahead of the bosses, so the name is known whenever a builder loads it.
    addProjectileTemplate(kShovel, {64, 14}, 2, 0.3f, 6, 170);
    // The builders hold references to the rows, which stay valid because kBosses is constant and
    // lives as long as the program; a local or resized list would leave them dangling.
    for (const Boss& boss : kBosses)
        eng::Resources::addTemplate(boss.name, [&boss] { return buildBoss(boss); });
}

}  // namespace content
