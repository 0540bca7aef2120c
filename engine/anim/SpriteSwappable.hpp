#pragma once
// What clips swap sprites through: images and sprite renderers implement it.
#include <string_view>

namespace eng {

/// A component showing a named sprite that animation may replace.
class SpriteSwappable {
public:
    virtual ~SpriteSwappable() = default;
    /// Shows the sprite of that name (an unknown name shows none).
    virtual void setSpriteByName(std::string_view name) = 0;
};

}  // namespace eng
