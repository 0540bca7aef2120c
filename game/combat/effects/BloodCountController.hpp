#pragma once
// The floating damage number of test builds: "-" and the number, gone after two seconds.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class BloodCountController : public eng::Cloneable<BloodCountController> {
public:
    /// The template.
    static constexpr const char* kTemplate = "Blood Count";
    /// Game seconds it stays.
    static constexpr float kSeconds = 2;

    /// The number's text.
    eng::Ref<eng::Text> text;

    /// Shows "-" followed by the number.
    void SetText(int Blood);

    void start() override;
};

}  // namespace game
