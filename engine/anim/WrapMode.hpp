#pragma once
// How a clip or curve continues past its end.
#include <cmath>

namespace eng {

/// What playback does beyond a clip's length (or a curve's last key).
enum class WrapMode {
    Once,      ///< plays to the end and stops there (a clip player stops the state)
    Loop,      ///< starts over from the beginning
    Clamp,     ///< holds the end value, still playing
    PingPong,  ///< runs back and forth
};

/// Maps an unbounded time onto [0, length] by the wrap mode; a length <= 0 maps everything to 0.
inline float wrapTime(WrapMode mode, float t, float length) {
    if (!(length > 0)) return 0;
    switch (mode) {
        case WrapMode::Loop: {
            float r = std::fmod(t, length);
            return r < 0 ? r + length : r;
        }
        case WrapMode::PingPong: {
            float r = std::fmod(t, 2 * length);
            if (r < 0) r += 2 * length;
            return r <= length ? r : 2 * length - r;
        }
        case WrapMode::Once:
        case WrapMode::Clamp:
            break;
    }
    return t < 0 ? 0 : (t > length ? length : t);
}

/// Whether the mode keeps playing forever.
inline bool wrapRepeats(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }

}  // namespace eng
