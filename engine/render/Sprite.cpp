/*
 * Builds sprites, numbering them from a shared atomic counter and replacing a pixelsPerUnit that
 * is not above zero with 100.
 */
#include "engine/render/Sprite.hpp"

#include <atomic>

namespace eng {
namespace {
std::atomic<std::uint64_t> nextSpriteId{1};
}

Sprite::Sprite(std::string name, Pixmap pixels, Vec2 pivot, SpriteBorder border, float pixelsPerUnit)
    : name_(std::move(name)), pixels_(std::move(pixels)), pivot_(pivot), border_(border),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100), id_(nextSpriteId++) {}

}  // namespace eng
