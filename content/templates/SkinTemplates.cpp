/*
 * Turns a table of skins into fighter templates. For each row buildSkin starts from the common bow
 * fighter, then sets its sounds, maximum health and body colour and hangs the row's parts on the
 * bones. Parts find their bone by name, and one whose bone is not found is left out without an
 * error, so a misspelt bone shows only as a missing piece.
 */
#include "content/templates/SkinTemplates.hpp"

#include <string>
#include <vector>

#include "content/physics/ArenaPhysics.hpp"
#include "content/templates/FighterTemplates.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/fighter/ArmorUpdateRegister.hpp"
#include "game/combat/fighter/HealthController.hpp"
#include "game/combat/fighter/StickmanArcherCharacter.hpp"
#include "game/combat/fighter/StickmanArcherController.hpp"
#include "game/combat/fighter/StickmanColorChange.hpp"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;

// One row of the table. The id completes the template name "Stickman_" + id, and the parts are
// added in the order listed. A bone may appear more than once, as the head does for santa's hat
// and beard.
struct Skin {
    const char* id;
    Color body;
    float maximumHealth;
    std::vector<SkinPart> parts;
};

// The head's picture node starts at the neck end; its centre is 20 units above.
const std::vector<Skin> kSkins = {
    {"none", Color::hex(0x1a1a1a), 200, {}},
    {"santa", Color::hex(0x7f1d1d), 220,
     {{"Head_HHH", "skin.santaHat", {54, 46}, {-4, 52}, 0},
      {"Head_HHH", "skin.beard", {34, 34}, {9, 6}, 0, Color::hex(0xf4f4f4)},
      {"BackBone_BBB", "skin.band", {30, 9}, {0, 2}, 90, Color::hex(0x212121)}}},
    {"xcap", Color::hex(0x1b3a8c), 224, {{"Head_HHH", "skin.cap", {52, 30}, {8, 40}, 0}}},
    {"witch", Color::hex(0x4a148c), 230,
     {{"Shoulder_BBB", "skin.cape", {34, 80}, {-14, -32}, 0, Color::hex(0x6a1b9a)},
      {"Head_HHH", "skin.witchHat", {60, 70}, {-2, 62}, 0}}},
    {"chevalier", Color::hex(0x607d8b), 240,
     {{"Head_HHH", "skin.helm", {48, 58}, {-1, 28}, 0},
      {"Shoulder_BBB", "skin.plate", {30, 22}, {0, 14}, 0},
      {"BackBone_BBB", "skin.plate", {26, 32}, {0, 8}, 90}}},
    {"cowboy", Color::hex(0x5d4037), 260,
     {{"Head_HHH", "skin.cowboyHat", {66, 36}, {0, 48}, 0},
      {"Neck_HHH", "skin.scarf", {28, 20}, {3, 8}, 0, Color::hex(0xd32f2f)}}},
    {"viking", Color::hex(0x8d6e63), 280,
     {{"Head_HHH", "skin.hornHelm", {76, 46}, {0, 42}, 0},
      {"Head_HHH", "skin.beard", {34, 40}, {10, 2}, 0, Color::hex(0xe65100)}}},
    {"zombie", Color::hex(0x558b2f), 300,
     {{"Pelvis_BBB", "skin.tornShirt", {30, 50}, {0, 26}, 0, Color::hex(0x5c6f82)},
      {"Head_HHH", "skin.band", {36, 8}, {2, 30}, -20, Color::hex(0xe0e0e0)}}},
    {"spiderman", Color::hex(0xc62828), 320,
     {{"Head_HHH", "skin.webMask", {42, 42}, {0, 20}, 0},
      {"Shoulder_BBB", "skin.band", {34, 8}, {0, 4}, -35, Color::hex(0x263238)}}},
    {"ironman", Color::hex(0xb71c1c), 340,
     {{"Head_HHH", "skin.ironHelm", {44, 48}, {0, 22}, 0},
      {"BackBone_BBB", "skin.chestPlate", {30, 46}, {0, 8}, 0},
      {"Shoulder_BBB", "skin.plate", {32, 22}, {0, 16}, 0, Color::hex(0xffb300)}}},
    {"hulk", Color::hex(0x2e7d32), 360,
     {{"BackBone_BBB", "skin.bulk", {48, 40}, {0, 10}, 90, Color::hex(0x2e7d32)},
      {"L_Femoral_LLL", "skin.bulk", {34, 24}, {3, -16}, -80, Color::hex(0x2e7d32)},
      {"R_Femoral_LLL", "skin.bulk", {34, 24}, {-3, -16}, -100, Color::hex(0x2e7d32)},
      {"Pelvis_BBB", "skin.band", {34, 10}, {0, 2}, 0, Color::hex(0x4e342e)},
      {"Head_HHH", "skin.band", {42, 8}, {0, 28}, 0, Color::hex(0x212121)}}},
};

// The first descendant with the bone's name decides: if it has no picture child, the search does
// not go on to a later node of the same name.
eng::GameObject* pictureNode(eng::GameObject& root, const char* bone) {
    for (eng::GameObject* o : root.allDescendants())
        if (o->name() == bone) return o->child(game::StickmanStartGenerator::colliderName);
    return nullptr;
}

/// "skin.santaHat" names its part "santaHat".
std::string partName(const char* sprite) {
    // Only the first dot counts, so "a.b.c" would give "b.c", and a name without a dot is kept
    // whole. Names need not be unique in a skin: both of the chevalier's plates are called
    // "plate", under different bones.
    std::string name = sprite;
    std::size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// Relies on the fighter template having its character component on the root. The health bar and
// the archer are optional: without an archer the skin keeps its sounds and health but gets neither
// colour nor parts.
std::unique_ptr<eng::GameObject> buildSkin(const Skin& skin) {
    const std::string name = std::string("Stickman_") + skin.id;
    auto root = buildFighterTemplate(0, name.c_str());
    auto& character = *root->get<game::StickmanArcherCharacter>();
    character.beHitSound = eng::AudioClip::named("behit");
    character.dieSound = eng::AudioClip::named("die");
    if (auto* bar = root->getInChildren<game::HealthController>(true)) bar->maximumHealth = skin.maximumHealth;
    if (game::StickmanArcherController* archer = character.archer()) {
        archer->gameObject().add<game::StickmanColorChange>().color = skin.body;
        for (const SkinPart& part : skin.parts) addSkinPart(*root, part);
    }
    return root;
}

}  // namespace

void addSkinPart(eng::GameObject& root, const SkinPart& part) {
    eng::GameObject* node = pictureNode(root, part.bone);
    if (!node) return;
    eng::GameObject& o = node->addChild(partName(part.sprite), true);
    o.setLayer(layer::UI);
    o.rectTransform()->setSizeDelta(part.size);
    // Position and angle are set in world terms, so a bone's tilt in the standing pose does not
    // turn the part. Santa's hat lands 4 units left of the head node and 52 above it, whichever
    // way that bone points. Being a child, it follows the bone from then on.
    o.transform().setPosition(node->transform().position().xy() + part.offset);
    o.transform().setAngle(part.angle);
    auto& image = o.add<eng::Image>();
    image.setSprite(eng::SpriteRegistry::load(part.sprite));
    image.setColor(part.tint);
    o.add<game::ArmorUpdateRegister>();
}

// The lambda keeps a reference to the row, not a copy. This holds because kSkins lives as long as
// the program and is never changed; capturing a loop copy by reference would leave it dangling.
void registerSkinTemplates() {
    for (const Skin& skin : kSkins)
        eng::Resources::addTemplate(std::string("Stickman_") + skin.id, [&skin] { return buildSkin(skin); });
}

}  // namespace content
