/*
 * Steps a jump into points relative to the take-off, changing the speed before the height in each
 * frame; the climb's last step may already sink a little, as vy is tested after moving.
 */
#include "PatternSetJumpArc.h"

namespace jump_arc {

std::vector<engine::Vector2> PathOf(float launchSpeed, float runSpeed, float gravity) {
    std::vector<engine::Vector2> path;
    float x = 0, y = 0, vy = launchSpeed;
    do {
        x += runSpeed * FrameTime;
        vy -= gravity * FrameTime;
        y += vy * FrameTime;
        path.push_back({x, y});
    } while (vy > 0);
    x += runSpeed * FrameTime;
    path.push_back({x, y});
    vy = 0;
    while (y > -LowestFall && gravity > 0) {
        x += runSpeed * FrameTime;
        vy -= gravity * FrameTime;
        y += vy * FrameTime;
        path.push_back({x, y});
    }
    return path;
}

}  // namespace jump_arc
