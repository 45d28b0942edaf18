#pragma once

// The path of the character's feet through a jump, frame by frame, and the highest point on it.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/kernel/Vector2.h"

namespace jump_arc {

// The game's frame-rate target: the jump's path is followed frame by frame.
inline constexpr float FrameTime = 1.0f / 60.0f;
// How far below its take-off a path is followed.
inline constexpr float LowestFall = 50.0f;

// The feet's path of a jump at `runSpeed`, rising at `launchSpeed` under `gravity`, as the
// character's rising and falling steps move it: each frame the run's step, then the climb; the
// fall starts, from rest, the frame after the climb ends.
std::vector<engine::Vector2> PathOf(float launchSpeed, float runSpeed, float gravity);

// A path with its highest point found.
struct Arc {
    const std::vector<engine::Vector2>* path = nullptr;
    std::size_t top = 0;
    float apex = 0;

    explicit Arc(const std::vector<engine::Vector2>& p) : path(&p) {
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (p[i].y > p[top].y) top = i;
        }
        apex = p.empty() ? 0.0f : std::max(0.0f, p[top].y);
    }

    // How far the run has carried the feet when they first reach `height` on the way up.
    std::optional<float> Ascent(float height) const {
        if (height <= 0) return 0.0f;
        for (std::size_t i = 0; i <= top && i < path->size(); ++i) {
            if ((*path)[i].y >= height) return (*path)[i].x;
        }
        return std::nullopt;
    }

    // How far the run has carried the feet when they come down to `height`.
    float Descent(float height) const {
        for (std::size_t i = top; i < path->size(); ++i) {
            if ((*path)[i].y <= height) return (*path)[i].x;
        }
        return path->empty() ? 0.0f : path->back().x;
    }
};

}  // namespace jump_arc
