#pragma once
// A placeholder that a scene places where a template belongs: when the scene starts it puts a copy
// of the template in its own place (parent, pose, scale, drawing order and rect layout) and goes.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class UpdateTemplate : public eng::Cloneable<UpdateTemplate> {
public:
    /// Most placeholders nested in each other's copies: a template holding a placeholder of itself
    /// would otherwise expand without end.
    static constexpr std::size_t kMaxDepth = 8;

    /// Name of the template resource.
    std::string templateName;
    /// The template used when no resource has that name.
    eng::Ref<eng::GameObject> templateObject;
    /// While authoring, the placeholder's rect takes the template's pivot and size.
    bool resizeByTemplate = true;

    /// The resource named `templateName` when there is one, else `templateObject` (possibly none).
    eng::GameObject* getTemplate() const;
    /// Authoring only, never during play: with `resizeByTemplate` and a template with a rect, the
    /// placeholder's rect takes the template's pivot, width and height.
    void fitToTemplate();

    /// A copy of a template under `parent` at a world position and angle, with the placeholders on
    /// its root removed (they would copy it again).
    static eng::GameObject& copyTemplate(const eng::GameObject& t, eng::GameObject* parent,
                                         eng::Vec2 position, float angle);
    /// Lays a copy's rect out in a placeholder's: the placeholder's anchors, the copy's own size,
    /// the placeholder's world position, shifted so that the copy sits as if it had the
    /// placeholder's pivot.
    static void matchRect(eng::RectTransform& copy, const eng::RectTransform& placeholder);

    /// Replaces the placeholder, or logs a missing template and removes only itself.
    void start() override;

private:
    /// The templates whose copies this placeholder lies in, outermost first.
    std::vector<eng::ObjectId> expandedFrom_;
};

}  // namespace game
