#pragma once
// The older twin of UniversalFunc's range and sign tests, kept for the callers that use it.
#include "game/foundation/util/UniversalFunc.hpp"

namespace game {

class FuncMath {
public:
    /// Whether value lies between a and b inclusive, whichever is larger.
    static bool isBeetween(float value, float a, float b) { return UniversalFunc::isBeetween(value, a, b); }
    /// 1 when x >= 0, else -1.
    static int laydau(float x) { return UniversalFunc::laydau(x); }
};

}  // namespace game
