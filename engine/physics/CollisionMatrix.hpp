#pragma once
// Which of the 32 layers collide with which: a symmetric 32 x 32 table the scene sets.
#include <array>
#include <cstdint>

namespace eng {

/// Symmetric layer-versus-layer collision table; every pair collides by default.
class CollisionMatrix {
public:
    /// Whether objects on layers a and b (0..31) can touch; out-of-range layers never do.
    bool collides(int a, int b) const {
        return inRange(a) && inRange(b) && (masks_[static_cast<std::size_t>(a)] >> b & 1u);
    }
    /// Sets both (a, b) and (b, a); out-of-range layers are ignored.
    void set(int a, int b, bool collide) {
        if (!inRange(a) || !inRange(b)) return;
        setBit(a, b, collide);
        setBit(b, a, collide);
    }
    /// The layers that layer `a` collides with, as a bit mask.
    std::uint32_t mask(int a) const { return inRange(a) ? masks_[static_cast<std::size_t>(a)] : 0u; }
    bool operator==(const CollisionMatrix&) const = default;

private:
    static bool inRange(int layer) { return layer >= 0 && layer < 32; }
    void setBit(int row, int column, bool on) {
        auto& m = masks_[static_cast<std::size_t>(row)];
        m = on ? (m | 1u << column) : (m & ~(1u << column));
    }
    std::array<std::uint32_t, 32> masks_ = filled();
    static constexpr std::array<std::uint32_t, 32> filled() {
        std::array<std::uint32_t, 32> a{};
        a.fill(~0u);
        return a;
    }
};

}  // namespace eng
