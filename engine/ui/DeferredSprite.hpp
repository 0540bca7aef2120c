#pragma once
// Gives its Image the registry's sprite of that name the first time the object is active: a
// picture that a visit may never show (a closed window's page backgrounds) is not painted until it
// is, so the screen holding it loads without painting it.
#include <string>

#include "engine/core/Component.hpp"

namespace eng {

class DeferredSprite : public Cloneable<DeferredSprite> {
public:
    /// The sprite's registry name.
    std::string name;

    void onEnable() override;
};

}  // namespace eng
