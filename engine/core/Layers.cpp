/*
 * Keeps one process-wide table of 32 layer names, built on first use with slots 0 and 5 filled,
 * and looks it up by name or number.
 */
#include "engine/core/Layers.hpp"

#include <array>

namespace eng {
namespace {
std::array<std::string, 32>& names() {
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        a[5] = "UI";
        return a;
    }();
    return n;
}
}  // namespace

int Layers::number(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match slot 1.
    if (name.empty()) return -1;
    const std::array<std::string, 32>& all = names();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& Layers::name(int layer) {
    static const std::string none;
    return layer >= 0 && layer < 32 ? names()[static_cast<std::size_t>(layer)] : none;
}

void Layers::setName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace eng
