#pragma once

namespace engine {

// The easing of a tween: how its time fraction turns into a blend of its from and to values.
enum class TweenMethod {
    Linear = 0,
    EaseIn = 1,
    EaseOut = 2,
    EaseInOut = 3,
    BounceIn = 4,
    BounceOut = 5,  // falls and bounces to rest on the target
};

namespace TweenCurve {

// The eased blend for a fraction; the fraction is clamped to [0, 1] (NaN counts as 1) and the
// ends give exactly 0 and 1.
float Apply(TweenMethod method, float fraction);

}  // namespace TweenCurve

}  // namespace engine
