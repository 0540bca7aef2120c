/*
 * Resolves names to indices by linear search, where the first match wins and a duplicate name
 * hides the later entry.
 */
#include "engine/anim/AnimatorController.hpp"

namespace eng {

int AnimatorController::parameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::stateIndex(int layer, std::string_view name) const {
    // A bad layer gives the same -1 as an unknown name, so callers need only one check.
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace eng
