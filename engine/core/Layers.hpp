#pragma once
// The 32 named layers objects sit on.
#include <string>
#include <string_view>

namespace eng {

class Layers {
public:
    /// The layer's number, or -1 for an unknown name.
    static int number(std::string_view name);
    /// The layer's name, "" when it has none.
    static const std::string& name(int layer);
    /// Names a layer (content does this at start-up).
    static void setName(int layer, std::string name);
};

}  // namespace eng
