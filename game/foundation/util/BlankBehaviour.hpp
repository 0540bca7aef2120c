#pragma once
// Exposes its own lifecycle moments as event lists for scene data, and gives code a component to run
// routines on.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class BlankBehaviour : public eng::Cloneable<BlankBehaviour> {
public:
    BlankBehaviour();

    /// Raised when the component is created (awake).
    eng::Event<> onAwake;
    /// Raised when it starts.
    eng::Event<> onStart;
    /// Raised when it is enabled.
    eng::Event<> onEnableEvent;
    /// Raised when it is disabled.
    eng::Event<> onDisableEvent;
    /// Raised when it is destroyed.
    eng::Event<> onDestroyEvent;

    /// Handler "Destroy": destroys the object passed to it.
    void destroyObject(eng::Ref<eng::GameObject> target);
    /// Handler "DestroyOwnObject": destroys this component's object.
    void DestroyOwnObject();

    void awake() override { onAwake.raise(); }
    void start() override { onStart.raise(); }
    void onEnable() override { onEnableEvent.raise(); }
    void onDisable() override { onDisableEvent.raise(); }
    void onDestroy() override { onDestroyEvent.raise(); }
};

}  // namespace game
