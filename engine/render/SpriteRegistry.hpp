#pragma once
// Sprites by name: procedural generators registered by content, PNG files under assets/ otherwise.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Painter.hpp"
#include "engine/render/Sprite.hpp"

namespace eng {

class SpriteRegistry {
public:
    /// Paints a sprite's pixels; called once, on first use (painted sprites are kept for the run).
    using Paint = std::function<void(Painter&, Vec2 size)>;

    /// Registers a procedural sprite of `width` x `height` pixels under `name`.
    static void addProcedural(std::string name, int width, int height, Paint paint, Vec2 pivot = {0.5f, 0.5f},
                              SpriteBorder border = {});
    /// The sprite of that name: a registered one, else assets/sprites/<name>.png; null with an error
    /// line when neither exists.
    static std::shared_ptr<Sprite> load(std::string_view name);
    /// The same without the error line.
    static std::shared_ptr<Sprite> tryLoad(std::string_view name);
};

}  // namespace eng
