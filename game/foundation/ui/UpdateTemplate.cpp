/*
 * Swaps a placeholder object for a copy of its template when it starts. start resolves the
 * template, refuses endless nesting, clones through copyTemplate, and has matchRect settle the
 * layout before the placeholder is destroyed. Placeholders inside the copy expand in their own
 * start, so each is first handed the chain of template ids that led to it.
 */
#include "game/foundation/ui/UpdateTemplate.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Resources.hpp"

namespace game {

eng::GameObject* UpdateTemplate::getTemplate() const {
    if (!templateName.empty() && eng::Resources::templateExists(templateName))
        return eng::Resources::loadTemplate(templateName);
    return templateObject.get();
}

void UpdateTemplate::fitToTemplate() {
    const eng::GameObject* t = getTemplate();
    eng::RectTransform* own = gameObject().rectTransform();
    const eng::RectTransform* from = t ? t->rectTransform() : nullptr;
    if (!resizeByTemplate || !own || !from) return;
    eng::Vec2 size = from->size();
    own->setPivot(from->pivot());
    own->setSizeWithCurrentAnchors(0, size.x);
    own->setSizeWithCurrentAnchors(1, size.y);
}

eng::GameObject& UpdateTemplate::copyTemplate(const eng::GameObject& t, eng::GameObject* parent,
                                              eng::Vec2 position, float angle) {
    eng::GameObject& copy = eng::instantiate(t, parent, position, angle);
    // Placeholders on the copy's descendants stay, and expand in their own turn.
    copy.destroyAll<UpdateTemplate>();
    return copy;
}

void UpdateTemplate::matchRect(eng::RectTransform& copy, const eng::RectTransform& placeholder) {
    // Read before the anchors change, because a stretched rect's size depends on them.
    eng::Vec2 size = copy.size();
    copy.setAnchors(placeholder.anchorMin(), placeholder.anchorMax());
    copy.setSizeWithCurrentAnchors(0, size.x);
    copy.setSizeWithCurrentAnchors(1, size.y);
    copy.setPosition(placeholder.position());
    // With copy pivot x 0.5, placeholder pivot x 0, width 200 and scale 1, the copy moves right by
    // 100, putting its left edge where its centre was.
    eng::Vec2 d = copy.pivot() - placeholder.pivot();
    eng::Vec2 scale = copy.localScale();
    copy.setLocalPosition(copy.localPosition() +
                          eng::Vec3(d.x * size.x * scale.x, d.y * size.y * scale.y, 0));
}

void UpdateTemplate::start() {
    eng::GameObject* t = getTemplate();
    if (!t) {
        eng::log::error(fmt::format("UpdateTemplate: missing template '{}'", templateName));
        eng::destroy(this);
        return;
    }
    // If A holds B and B holds A, the inner A starts with the chain A, B and is refused; a chain
    // of eight different templates stops at the depth limit.
    if (expandedFrom_.size() >= kMaxDepth ||
        std::find(expandedFrom_.begin(), expandedFrom_.end(), t->id()) != expandedFrom_.end()) {
        eng::log::error(fmt::format("UpdateTemplate: '{}' would expand inside its own copy ({})", t->name(),
                                    gameObject().path()));
        eng::destroy(this);
        return;
    }

    eng::GameObject& placeholder = gameObject();
    eng::Transform& pose = placeholder.transform();
    eng::GameObject& copy = copyTemplate(*t, placeholder.parent(), pose.position().xy(), pose.angle());
    copy.setName("[U] " + t->name() + "_[" + placeholder.name() + "]");
    copy.transform().setLocalScale(pose.localScale());
    // Taking over the placeholder's index keeps the drawing order among the siblings.
    copy.setSiblingIndex(placeholder.siblingIndex());

    std::vector<eng::ObjectId> chain = expandedFrom_;
    chain.push_back(t->id());
    // Must precede the nested placeholders' start, which tests this chain.
    for (UpdateTemplate* nested : copy.descendants<UpdateTemplate>(true)) nested->expandedFrom_ = chain;

    eng::RectTransform* copyRect = copy.rectTransform();
    // Comes after the scale is set, since matchRect multiplies its pivot shift by it.
    if (const eng::RectTransform* rect = placeholder.rectTransform(); rect && copyRect) {
        matchRect(*copyRect, *rect);
        copyRect->setLocalAngle(rect->localAngle());
    }
    // The placeholder goes with this component: the copy stands in its place.
    eng::destroy(placeholder);
}

}  // namespace game
