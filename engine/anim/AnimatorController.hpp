#pragma once
// What an animator plays: parameters, layers of states and the transitions between them.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.hpp"

namespace eng {

/// The kind of an animator parameter.
enum class ParameterType { Bool, Trigger, Int, Float };

/// A parameter and the value every activation starts from.
struct AnimatorParameter {
    std::string name;                    ///< how code and conditions name it
    ParameterType type = ParameterType::Bool;  ///< its kind
    float initial = 0;                   ///< starting value (bools and triggers: non-zero is set)
};

/// How a condition compares its parameter.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// One test on a parameter; If holds for a set bool or trigger, IfNot for a clear one.
struct AnimatorCondition {
    std::string parameter;             ///< the parameter's name
    ConditionMode mode = ConditionMode::If;  ///< the comparison
    float threshold = 0;               ///< what numbers compare with
};

/// A way from one state to another, taken when all conditions hold (and the exit time passed).
struct AnimatorTransition {
    std::string from;                           ///< source state; empty means any state
    std::string to;                             ///< destination state
    std::vector<AnimatorCondition> conditions;  ///< all must hold; triggers among them are consumed
    bool hasExitTime = false;                   ///< also wait until the source reached `exitTime`
    float exitTime = 1;                         ///< normalised time of the source
    float duration = 0;                         ///< cross-fade seconds (0: cut)
};

/// A state of a layer.
struct AnimatorState {
    std::string name;                           ///< its name in the layer
    std::shared_ptr<const AnimationClip> clip;  ///< what it plays (null: nothing)
    float speed = 1;                            ///< playback rate of the clip
};

/// A layer: its states, where it starts and how it moves on.
struct AnimatorLayer {
    std::string name;                              ///< for queries and logs
    float weight = 1;                              ///< its share over lower layers (layer 0 is always full)
    std::vector<AnimatorState> states;             ///< its states
    std::string defaultState;                      ///< where every activation starts (empty: the first)
    std::vector<AnimatorTransition> transitions;   ///< checked in order, one taken per frame
};

/// A controller built by content and shared by every animator that plays it.
class AnimatorController {
public:
    std::vector<AnimatorParameter> parameters;  ///< the parameters, in order
    std::vector<AnimatorLayer> layers;          ///< layer 0 first

    /// Index of a parameter, or -1.
    int parameterIndex(std::string_view name) const;
    /// Index of a state in a layer, or -1.
    int stateIndex(int layer, std::string_view name) const;
};

}  // namespace eng
