#pragma once
// An authoring aid: fills or clears preview copies of their templates under the placeholder children
// of its object. Its operations never run during play.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class ActualizationChildTemplates : public eng::Cloneable<ActualizationChildTemplates> {
public:
    /// Whether the previews are shown (filled) or cleared.
    bool isActualizable = false;

    /// For every direct child carrying a placeholder: with `isActualizable`, a preview under a child
    /// that has none and whose template exists; without it, the child's children cleared.
    void actualize();
    /// Places a preview copy of the template under the placeholder.
    void genTemplate(eng::GameObject& placeholder, const eng::GameObject& t);
    /// Removes the placeholder's children 0.2 s later.
    static void clearChild(eng::GameObject& placeholder);
};

}  // namespace game
