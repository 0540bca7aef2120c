#pragma once
// A part flung away when its fighter dies: the part itself, or a loose copy of a template in its
// place. Disabled on the template; the death enables it, and it acts once.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class ObjectBreakout : public eng::Cloneable<ObjectBreakout> {
public:
    /// Game seconds the flung part (or its copy) stays.
    float destroytime = 0;
    /// The push's ends for a fighter facing right; mirrored for one facing left.
    eng::Vec2 breakForceMin, breakForceMax;
    /// The loose copy flung in the part's place; none flings the part itself.
    eng::Ref<eng::GameObject> updateTemplate;
    /// Raised when the part itself is flung.
    eng::Event<> onBreakOut;

    ObjectBreakout();

    /// The push: a random blend of the two ends, x mirrored when the part faces left.
    eng::Vec2 getForce() const;
    /// Handler "Destroy": destroys the given object.
    void Destroy(eng::Ref<eng::GameObject> object);

    void onEnable() override;

private:
    void breakOut();
    void flingCopy(const eng::GameObject& copyTemplate);

    bool done_ = false;
};

}  // namespace game
