/*
 * Swaps a body's part pictures between the two kinds by instantiating a template beside each old
 * node, then destroying that node. Both directions collect their nodes through activeRectsNamed
 * first, so the tree can change while they loop. Each does nothing when its template cannot be
 * loaded.
 */
#include "game/combat/body/StickmanImageChange.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"

namespace game {

namespace {

/// The rect objects below `root` with one of the names, each active itself with its ancestors up to
/// `root` (templates included, where nothing is active in a scene).
std::vector<eng::GameObject*> activeRectsNamed(const eng::GameObject& root,
                                               std::initializer_list<std::string_view> names) {
    std::vector<eng::GameObject*> out;
    auto walk = [&](auto& self, const eng::GameObject& o) -> void {
        // An inactive child hides its whole subtree, and a node without a rect is passed over
        // though its children are still searched.
        for (const auto& child : o.children()) {
            if (!child->activeSelf()) continue;
            if (child->rectTransform() && std::find(names.begin(), names.end(), child->name()) != names.end())
                out.push_back(child.get());
            self(self, *child);
        }
    };
    walk(walk, root);
    return out;
}

}  // namespace

// Only the component goes; the object it sits on stays.
void StickmanImageChange::awake() {
    eng::destroy(this);
}

void StickmanImageChange::SetStickmanImage() {
    const eng::GameObject* part = eng::Resources::loadTemplate(kSpriteImage);
    const auto* look = part ? part->get<eng::SpriteRenderer>() : nullptr;
    if (!look) return;
    const eng::Vec2 sprite = look->size();
    for (eng::GameObject* node : activeRectsNamed(gameObject(), {kCanvasImage})) {
        eng::GameObject* parent = node->parent();
        const eng::RectTransform* frame = parent ? parent->rectTransform() : nullptr;
        const eng::Vec2 size = frame ? frame->size() : eng::Vec2{};
        // Guards the divisions below and the use of frame, which is non-null past this point. A
        // rejected node keeps its old picture.
        if (size.x <= 0 || size.y <= 0 || sprite.x <= 0 || sprite.y <= 0) {
            eng::log::warn(
                fmt::format("StickmanImageChange: {} has no size to fit a sprite to", node->path()));
            continue;
        }
        eng::GameObject& clone = eng::instantiate(*part, parent);
        clone.setName(kSpriteImage);
        clone.transform().setPosition(frame->transformPoint(frame->rect().center()));
        clone.transform().setLocalAngle(0);
        // Present on the clone because the template's own renderer was checked above.
        auto& renderer = *clone.get<eng::SpriteRenderer>();
        const float w = size.x, h = size.y;
        const bool upright = w <= h;
        // The size is in the sprite's units and the scale below brings it to the part's: a 10 by
        // 40 part with a 20 by 20 sprite gets size 20 by 100 at scale 0.5, which spans 10 by 50.
        renderer.setSize(upright ? eng::Vec2{sprite.x, (h + w) / w * sprite.x}
                                 : eng::Vec2{(w + h) / h * sprite.y, sprite.y});
        clone.transform().setLocalScale(clone.transform().localScale() *
                                        (upright ? w / sprite.x : h / sprite.y));
        renderer.setColor(color);
        eng::destroy(node);
    }
}

void StickmanImageChange::SetCanvasImage() {
    const eng::GameObject* part = eng::Resources::loadTemplate(kCanvasImage);
    if (!part) return;
    // Sprite nodes are accepted with or without the suffix.
    const std::string cloneName = std::string(kSpriteImage) + "(Clone)";
    for (eng::GameObject* node : activeRectsNamed(gameObject(), {kSpriteImage, cloneName})) {
        eng::GameObject& clone = eng::instantiate(*part, node->parent());
        clone.setName(kCanvasImage);
        if (eng::RectTransform* rect = clone.rectTransform()) {
            // Zero offsets lay the rect's edges on its anchors, so the template's anchors decide
            // how much is filled.
            rect->setOffsetMin({0, 0});
            rect->setOffsetMax({0, 0});
        }
        for (eng::Image* picture : clone.descendants<eng::Image>(true)) picture->setColor(color);
        eng::destroy(node);
    }
}

}  // namespace game
