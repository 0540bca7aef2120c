/*
 * Keeps named materials in a map that shares ownership, so a material and its settings outlive the
 * lines using it.
 */
#include "engine/render/LineMaterial.hpp"

#include <map>

namespace eng {

std::shared_ptr<LineMaterial> LineMaterial::shared(std::string_view name) {
    static std::map<std::string, std::shared_ptr<LineMaterial>, std::less<>> materials;
    auto it = materials.find(name);
    if (it != materials.end()) return it->second;
    auto m = std::make_shared<LineMaterial>(std::string(name));
    materials.emplace(std::string(name), m);
    return m;
}

}  // namespace eng
