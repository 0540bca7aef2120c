/*
 * Fills or clears the placeholders directly under its object. actualize() visits each child
 * carrying an UpdateTemplate, then hands it to genTemplate() or clearChild() as isActualizable
 * says; children without one are left alone.
 */
#include "game/foundation/ui/ActualizationChildTemplates.hpp"

#include "engine/core/Objects.hpp"
#include "game/foundation/ui/UpdateTemplate.hpp"

namespace game {

namespace {
/// Game seconds before cleared previews go.
constexpr float kClearDelay = 0.2f;
}  // namespace

void ActualizationChildTemplates::actualize() {
    for (const auto& child : gameObject().children()) {
        auto* placeholder = child->get<UpdateTemplate>();
        if (!placeholder) continue;
        if (!isActualizable) {
            clearChild(*child);
        } else if (const eng::GameObject* t = placeholder->getTemplate(); t && child->childCount() == 0) {
            // Reached only for a placeholder with no children, so a repeated call doesn't stack a
            // second preview.
            genTemplate(*child, *t);
        }
    }
}

void ActualizationChildTemplates::genTemplate(eng::GameObject& placeholder, const eng::GameObject& t) {
    eng::Transform& pose = placeholder.transform();
    eng::GameObject& copy = UpdateTemplate::copyTemplate(t, &placeholder, pose.position().xy(), pose.angle());
    // Template "Coin" under an object named "Shop" gives "[U] Coin_Shop".
    copy.setName("[U] " + t.name() + "_" + gameObject().name());
    copy.transform().setLocalScale({1, 1});
    copy.setSiblingIndex(placeholder.siblingIndex());
    eng::RectTransform* copyRect = copy.rectTransform();
    if (const eng::RectTransform* rect = placeholder.rectTransform(); rect && copyRect)
        UpdateTemplate::matchRect(*copyRect, *rect);
}

// Takes every child, not just those genTemplate() made, so objects placed by hand go too.
void ActualizationChildTemplates::clearChild(eng::GameObject& placeholder) {
    for (const auto& child : placeholder.children()) eng::destroy(child.get(), kClearDelay);
}

}  // namespace game
