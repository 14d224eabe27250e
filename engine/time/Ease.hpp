#pragma once

namespace engine::ease {

// Progress curves over t in [0, 1].
inline double linear(double t) { return t; }

// Back ease-out: overshoots the end value, then settles on it.
inline double backOut(double t, double overshoot = 1.70158) {
    double u = t - 1;
    return u * u * ((overshoot + 1) * u + overshoot) + 1;
}

inline double quinticOut(double t) {
    double u = t - 1;
    return u * u * u * u * u + 1;
}

}  // namespace engine::ease
