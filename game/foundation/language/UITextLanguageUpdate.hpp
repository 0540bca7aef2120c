#pragma once
// Replaces the text on its object by the player's translation of `textID` as soon as it wakes,
// then removes itself.
#include <string>

#include "engine/core/Component.hpp"

namespace game {

class UITextLanguageUpdate : public eng::Cloneable<UITextLanguageUpdate> {
public:
    UITextLanguageUpdate() = default;
    explicit UITextLanguageUpdate(std::string id) : textID(std::move(id)) {}

    /// The identifier to show.
    std::string textID;

    void awake() override;
};

}  // namespace game
