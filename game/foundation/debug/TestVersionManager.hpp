#pragma once
// The keyboard switchboard of test builds: A shows or hides the marked user interface (for clean
// captures), S switches the blood particles. Outside test builds it removes itself when created.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class TestVersionManager : public eng::Cloneable<TestVersionManager> {
public:
    /// The single live instance; its object persists across scene loads.
    static inline eng::Ref<TestVersionManager> i;

    void awake() override;
    void update() override;
};

}  // namespace game
