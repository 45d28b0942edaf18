// The ground of a map as the stage lays its sets out, and what the character can do on it: where it
// stands, what a run and a jump (or a small spring's high jump) reach from there, where it falls
// into a pit, and where it appears after a section change.
//
// The model, in the map's coordinates (the first set's own, which the stage table's come-out
// points use too):
//  - standable: a collider whose object's tag the character's ground probe stands on ("GROUND",
//    "PLATFORM1" to "PLATFORM3", "STATIC_OBJECT", "BROKEN_OBJECT", "GATE_OBJECT") or rides
//    ("GROUND_MOVE_H", "GROUND_MOVE_V", "PLATFORM_MOVE_H", "PLATFORM_MOVE_V"). A top counts where no
//    wall ("GROUND", "STATIC_OBJECT", "GROUND_MOVE_*") lies on it; level tops that touch make one
//    run. A moving platform counts along its whole path: a horizontal one ("_platformMoveType" 1,
//    4, 6) over the x range it sweeps, a vertical one (2, 5, 7) at any height of its travel.
//  - a run or jump from ground A lands on ground B when the feet's path, from any take-off point
//    on A at run speed (slower in the air where needed), comes down on B; a wall face (a "GROUND"
//    or "STATIC_OBJECT" run above A) must be cleared before its edge is reached, and no wall
//    higher than the lower of A and B may stand in the gap between them. The path keeps the
//    safety margin clear of every top. A small spring ("SPRING_OBJECT", "_springObjectType" 2) is
//    landed on like a platform and launches the spring's path. Ceilings are not modelled.
//  - deadly ground: a collider tagged "PLATFORM_SINKEN" on a StagePatternObjectPlatformSinken.

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "PatternSetJumpArc.h"
#include "PatternSetValidator.h"
#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataStruct.h"
#include "character/ShamanCommonCharacter.h"
#include "stage/ShamanContactTargets.h"

namespace {

using Box = PatternSetValidator::Box;
using Piece = PatternSetValidator::Piece;
using Reach = PatternSetValidator::Reach;
using Summary = PatternSetValidator::Summary;
using engine::Vector2;
using jump_arc::Arc;
using jump_arc::PathOf;

constexpr float Tolerance = 1e-3f;
// Kept clear of every top and edge a path is to reach.
constexpr float SafetyMargin = 0.05f;
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr int FirstSignToReach = 2;  // ComeOutEntrance_Swipe
constexpr int DropSign = 12;         // Entrance_Drop
constexpr int LastSignToReach = DropSign;

bool IsOneOf(std::string_view tag, std::initializer_list<std::string_view> tags) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool Stands(std::string_view tag) {
    return IsOneOf(tag,
                   {"GROUND", "PLATFORM1", "PLATFORM2", "PLATFORM3", "STATIC_OBJECT", "BROKEN_OBJECT", "GATE_OBJECT"});
}

bool Rides(std::string_view tag) {
    return IsOneOf(tag, {"GROUND_MOVE_H", "PLATFORM_MOVE_H", "GROUND_MOVE_V", "PLATFORM_MOVE_V"});
}

// Blocks the character sideways for good: gates open and breakables break.
bool Walls(std::string_view tag) {
    return IsOneOf(tag, {"GROUND", "STATIC_OBJECT", "GROUND_MOVE_H", "GROUND_MOVE_V"});
}

bool MovesSideways(int moveType) {
    return moveType == 1 || moveType == 4 || moveType == 6;
}

bool MovesUpDown(int moveType) {
    return moveType == 2 || moveType == 5 || moveType == 7;
}

Box Shifted(Box box, Vector2 by) {
    return {box.left + by.x, box.right + by.x, box.bottom + by.y, box.top + by.y};
}

std::string Number(float value) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(2);
    text << (std::fabs(value) < 0.005f ? 0.0f : value);
    return text.str();
}

// A place the character stands on, or a small spring it lands on.
struct Node {
    float left = 0, right = 0;
    float lo = 0, hi = 0;   // its top; a vertical mover's from its lowest to its highest
    bool blocking = false;  // its sides are walls
    bool spring = false;
    bool moving = false;
    std::size_t set = 0;
};

struct Target {
    Box box;
    std::string what;
    std::size_t set = 0;
    bool dropSign = false;
};

struct Ground {
    std::vector<Node> nodes;
    std::vector<Box> walls;
    std::vector<Box> stand;  // static, standable
    std::vector<std::size_t> standSet;
    std::vector<Box> deadly;
    std::vector<Box> underground;  // cave lids and drop signs: a hole under them leads below
    std::vector<Target> targets;
    float left = 0, right = 0;
};

// The x intervals of [from, to] that none of `cover` spans.
std::vector<std::pair<float, float>> Uncovered(float from, float to, std::vector<std::pair<float, float>> cover) {
    std::sort(cover.begin(), cover.end());
    std::vector<std::pair<float, float>> open;
    float at = from;
    for (const auto& [a, b] : cover) {
        if (b <= at) continue;
        if (a > at + Tolerance) open.push_back({at, std::min(a, to)});
        at = std::max(at, b);
        if (at >= to) break;
    }
    if (at < to - Tolerance) open.push_back({at, to});
    open.erase(
        std::remove_if(open.begin(), open.end(), [](const auto& gap) { return gap.second - gap.first <= Tolerance; }),
        open.end());
    return open;
}

// The tops of the standable boxes where no wall lies on them, joined into runs.
std::vector<Node> Runs(const std::vector<std::pair<Box, bool>>& standing, const std::vector<std::size_t>& sets,
                       const std::vector<Box>& walls) {
    std::vector<Node> pieces;
    for (std::size_t i = 0; i < standing.size(); ++i) {
        const Box& b = standing[i].first;
        std::vector<std::pair<float, float>> cover;
        for (const Box& w : walls) {
            if (w.bottom <= b.top + Tolerance && w.top > b.top + Tolerance && w.right > b.left && w.left < b.right) {
                cover.push_back({w.left, w.right});
            }
        }
        for (const auto& [a, z] : Uncovered(b.left, b.right, cover)) {
            pieces.push_back({a, z, b.top, b.top, standing[i].second, false, false, sets[i]});
        }
    }
    std::sort(pieces.begin(), pieces.end(), [](const Node& a, const Node& b) {
        if (std::fabs(a.lo - b.lo) > Tolerance) return a.lo < b.lo;
        return a.left < b.left;
    });
    std::vector<Node> runs;
    for (const Node& piece : pieces) {
        if (!runs.empty()) {
            Node& run = runs.back();
            if (std::fabs(run.lo - piece.lo) <= Tolerance && piece.left <= run.right + Tolerance) {
                run.right = std::max(run.right, piece.right);
                run.blocking = run.blocking || piece.blocking;
                continue;
            }
        }
        runs.push_back(piece);
    }
    return runs;
}

Ground GroundOf(const std::vector<const Summary*>& sets, const std::vector<Vector2>& offsets) {
    Ground ground;
    std::vector<std::pair<Box, bool>> standing;
    ground.left = Infinity;
    ground.right = -Infinity;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        const Summary& set = *sets[s];
        if (set.extent) {
            ground.left = std::min(ground.left, set.extent->left + offsets[s].x);
            ground.right = std::max(ground.right, set.extent->right + offsets[s].x);
        }
        for (const Piece& piece : set.pieces) {
            const std::string& tag = piece.tag;
            const int signType = piece.Int("_signsObjectType");
            if (tag == "POINT_OBJECT") {
                const int point = piece.Int("_pointObjectType");
                ground.targets.push_back({Shifted(piece.Bounds(), offsets[s]),
                                          point == 2   ? "end point"
                                          : point == 1 ? "save point"
                                                       : "point",
                                          s});
            } else if (tag == "SIGNS_OBJECT" && signType >= FirstSignToReach && signType <= LastSignToReach) {
                ground.targets.push_back({Shifted(piece.Bounds(), offsets[s]),
                                          "sign of kind " + std::to_string(signType), s, signType == DropSign});
            } else if (tag == "KEY_COLLECTIONS" || tag == "COLLECTIONS" || tag == "GATE_OBJECT") {
                ground.targets.push_back({Shifted(piece.Bounds(), offsets[s]),
                                          tag == "KEY_COLLECTIONS" ? "key"
                                          : tag == "GATE_OBJECT"   ? "gate"
                                                                   : "star",
                                          s});
            } else if (tag == "SPRING_OBJECT" &&
                       piece.Int("_springObjectType") == ShamanContactTargets::Spring::ExitCaveSpring) {
                ground.targets.push_back({Shifted(piece.Bounds(), offsets[s]), "cave-exit spring", s});
            }
            if (piece.HasType("StagePatternObjectBrokenTrapDropEntranceCave")) {
                ground.targets.push_back({Shifted(piece.Bounds(), offsets[s]), "cave lid", s});
            }
            if (!piece.collider) continue;
            const Box box = Shifted(*piece.collider, offsets[s]);
            if (piece.HasType("StagePatternObjectBrokenTrapDropEntranceCave") ||
                (tag == "SIGNS_OBJECT" && signType == DropSign)) {
                ground.underground.push_back(box);
            }
            if (tag == "PLATFORM_SINKEN" && piece.HasType("StagePatternObjectPlatformSinken"))
                ground.deadly.push_back(box);
            if (tag == "SPRING_OBJECT" && piece.Int("_springObjectType") == ShamanContactTargets::Spring::SmallSpring) {
                ground.nodes.push_back({box.left, box.right, box.top, box.top, false, true, false, s});
            }
            const int moveType = piece.Int("_platformMoveType");
            const float distance = piece.Float("_moveDistance");
            if (Rides(tag) && (MovesSideways(moveType) || MovesUpDown(moveType))) {
                Node mover{box.left, box.right, box.top, box.top, Walls(tag), false, true, s};
                if (MovesSideways(moveType)) {
                    mover.left += std::min(0.0f, distance);
                    mover.right += std::max(0.0f, distance);
                } else {
                    mover.lo += std::min(0.0f, distance);
                    mover.hi += std::max(0.0f, distance);
                }
                ground.nodes.push_back(mover);
                continue;
            }
            if (Stands(tag) || Rides(tag)) {
                standing.push_back({box, Walls(tag)});
                ground.standSet.push_back(s);
                ground.stand.push_back(box);
            }
            if (Walls(tag)) ground.walls.push_back(box);
        }
    }
    std::vector<Node> runs = Runs(standing, ground.standSet, ground.walls);
    ground.nodes.insert(ground.nodes.begin(), runs.begin(), runs.end());
    return ground;
}

// Whether a jump (or a spring's bounce) from `from` comes down on `to`.
bool Links(const Node& from, const Node& to, const Arc& jump, const Arc& spring, const std::vector<Box>& walls) {
    const Arc& arc = from.spring ? spring : jump;
    const float launch = from.hi;
    std::vector<float> tops = {std::clamp(launch, to.lo, to.hi)};
    if (to.hi > to.lo) tops.insert(tops.end(), {to.lo, to.hi});
    for (const float top : tops) {
        const float rise = top - launch;
        if (rise + SafetyMargin > arc.apex) continue;
        const std::optional<float> climb = arc.Ascent(rise + SafetyMargin);
        if (!climb) continue;
        // Over a face the feet clear its top by the margin between the path's two crossings of
        // that height; onto open ground the landing also keeps the margin from the far edge.
        const bool face = to.blocking && rise > Tolerance;
        const float descent = arc.Descent(rise + SafetyMargin);
        const float far = face ? descent : std::max(0.0f, descent - SafetyMargin);
        const float near = face ? *climb : 0.0f;
        auto wallBetween = [&](float a, float b) {
            return std::any_of(walls.begin(), walls.end(), [&](const Box& w) {
                return w.right > a + Tolerance && w.left < b - Tolerance && w.top > std::min(launch, top) + Tolerance;
            });
        };
        // Rightwards: take off at x0 on `from`; a face must be cleared before its edge is reached.
        bool right = face ? std::max(from.left, to.left - far) <= std::min(from.right, to.left - near) + Tolerance
                          : to.left <= from.right + far + Tolerance && to.right >= from.left - Tolerance;
        if (right && to.left > from.right + Tolerance && wallBetween(from.right, to.left)) right = false;
        bool left = face ? std::max(from.left, to.right + near) <= std::min(from.right, to.right + far) + Tolerance
                         : to.right >= from.left - far - Tolerance && to.left <= from.right + Tolerance;
        if (left && to.right < from.left - Tolerance && wallBetween(to.right, from.left)) left = false;
        if (right || left) return true;
    }
    return false;
}

std::vector<bool> Reachable(const std::vector<Node>& nodes, const std::vector<std::size_t>& starts, const Reach& reach,
                            const std::vector<Box>& walls) {
    const Arc jump(reach.jumpPath), spring(reach.springPath);
    std::vector<bool> reached(nodes.size(), false);
    std::vector<std::size_t> open = starts;
    for (std::size_t s : starts) reached[s] = true;
    while (!open.empty()) {
        const std::size_t at = open.back();
        open.pop_back();
        for (std::size_t n = 0; n < nodes.size(); ++n) {
            if (reached[n] || !Links(nodes[at], nodes[n], jump, spring, walls)) continue;
            reached[n] = true;
            open.push_back(n);
        }
    }
    return reached;
}

// The highest place to stand (not a spring) under x that lies no higher than `y`.
std::optional<std::size_t> Under(const std::vector<Node>& nodes, float x, float y, bool staticOnly) {
    std::optional<std::size_t> best;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        const Node& node = nodes[n];
        if (node.spring || (staticOnly && node.moving)) continue;
        if (x < node.left - Tolerance || x > node.right + Tolerance || node.lo > y + Tolerance) continue;
        if (!best || std::min(node.hi, y) > std::min(nodes[*best].hi, y)) best = n;
    }
    return best;
}

// A set's measured extent as the stage measures it on a screen of that size.
Box Measured(const Summary& set, float screenWidth, float screenHeight) {
    Box e = set.extent.value_or(Box{});
    if (set.fullScreenWidth && e.right - e.left <= screenWidth) e.left = -screenWidth / 2, e.right = screenWidth / 2;
    if (set.fullScreenHeight && e.top - e.bottom <= screenHeight)
        e.bottom = -screenHeight / 2, e.top = screenHeight / 2;
    return e;
}

// Where each set's own origin lies in the first set's coordinates once the stage has chained them.
std::vector<Vector2> Offsets(const std::vector<const Summary*>& sets, int createMode, float screenWidth,
                             float screenHeight) {
    std::vector<Vector2> offsets(sets.size());
    const Box first = Measured(*sets.front(), screenWidth, screenHeight);
    for (std::size_t i = 1; i < sets.size(); ++i) {
        const Box front = Measured(*sets[i - 1], screenWidth, screenHeight);
        const Box own = Measured(*sets[i], screenWidth, screenHeight);
        const Vector2 before = offsets[i - 1];
        switch (createMode) {
            case 1:
                offsets[i] = {before.x + front.right - own.left, 0};
                break;
            case 2:
                offsets[i] = {first.left - own.left, before.y + front.top - own.bottom};
                break;
            case 3:
                offsets[i] = {first.left - own.left, before.y - screenHeight / 2 - own.top};
                break;
            default:
                offsets[i] = {0, 0};
                break;
        }
    }
    return offsets;
}

}  // namespace

PatternSetValidator::Reach PatternSetValidator::ReachFrom(const GameBalanceDataManager& balance) {
    Reach reach;
    float run = Infinity, jump = Infinity, high = Infinity;
    const auto characters = balance.GetGameBalanceDataStruct().GameCharacterBalanceList;
    for (std::size_t c = 0; characters && c < characters->size(); ++c) {
        const auto& levels = (*characters)[c].GameCharacterLevelDataList;
        for (std::size_t l = 0; levels && l < levels->size(); ++l) {
            const auto& level = (*levels)[l];
            run = std::min(run, static_cast<float>(level.MaxCharacterMoveSpeed));
            jump = std::min(jump, static_cast<float>(level.JumpSpeed));
            high = std::min(high, static_cast<float>(level.HighJumpSpeed));
        }
    }
    if (run == Infinity) return reach;
    const float gravity = ShamanCommonCharacter::InitialGravity();
    reach.runSpeed = run;
    reach.safetyMargin = SafetyMargin;
    reach.jumpPath = PathOf(jump, run, gravity);
    reach.springPath = PathOf(high, run, gravity);
    const Arc jumpArc(reach.jumpPath), springArc(reach.springPath);
    reach.maxStepHeight = jumpArc.apex - SafetyMargin;
    reach.maxGap = jumpArc.Descent(SafetyMargin) - SafetyMargin;
    reach.maxSpringStepHeight = springArc.apex - SafetyMargin;
    reach.maxSpringGap = springArc.Descent(SafetyMargin) - SafetyMargin;
    return reach;
}

void PatternSetValidator::CheckGround(const StageMapData& stage, const Map& map, Report& problems) const {
    if (std::any_of(map.sets.begin(), map.sets.end(), [](const Summary* s) { return !s->loaded || !s->extent; }))
        return;
    const std::string which = map.main ? "the main map" : "map " + std::to_string(map.index);
    std::vector<Report> byScreen;
    for (const Screen& screen : _screens) {
        Report found;
        auto report = [&](std::size_t set, const std::string& message) {
            found.push_back(map.sets[set]->file + ": " + message);
        };
        const std::vector<Vector2> offsets = Offsets(map.sets, map.createMode, screen.width, screen.height);
        const Ground ground = GroundOf(map.sets, offsets);
        // The first set whose x range holds x, else the one nearest to it.
        auto setAt = [&](float x) {
            std::size_t best = 0;
            float nearest = Infinity;
            for (std::size_t s = 0; s < map.sets.size(); ++s) {
                const float left = map.sets[s]->extent->left + offsets[s].x,
                            right = map.sets[s]->extent->right + offsets[s].x;
                const float distance = std::max({0.0f, left - x - Tolerance, x - right - Tolerance});
                if (distance < nearest) best = s, nearest = distance;
            }
            return best;
        };

        // Where the character comes into the map.
        std::vector<std::size_t> starts;
        for (std::size_t s = 0; s < map.sets.size(); ++s) {
            for (const Marker& marker : map.sets[s]->markers) {
                if (map.main && marker.startOrEnd != 1) continue;
                const Vector2 at = marker.position + offsets[s];
                std::optional<std::size_t> under = Under(ground.nodes, at.x, at.y + _body.standHeight, false);
                if (under) {
                    starts.push_back(*under);
                } else {
                    report(s, std::string(marker.startOrEnd == 1 ? "the start" : "the end") + " marker at x " +
                                  Number(marker.position.x) + " stands over no ground");
                }
            }
        }
        if (map.main && stage.EntranceInfoDataList) {
            for (const EntranceInfoData& entrance : *stage.EntranceInfoDataList) {
                if (entrance.IsSameEntrancePositoin) continue;
                // The rules add the x correction (the camera's x plus the first set's world x) to the
                // recorded x, and the main map stands at the camera's y: in the first set's own
                // coordinates the point is the recorded one moved by the camera's x and back by its y.
                const Vector2 recorded{entrance.ExitPositionX, entrance.ExitPositionY};
                const Vector2 at{recorded.x + _cameraPosition.x, recorded.y - _cameraPosition.y};
                const std::string what = "entrance " + std::to_string(static_cast<int>(entrance.EntranceID)) +
                                         " comes out at (" + Number(recorded.x) + ", " + Number(recorded.y) + ")";
                if (at.x < ground.left + _body.colliderHalf.x || at.x > ground.right - _body.colliderHalf.x) {
                    report(setAt(at.x), what + ", outside the main map");
                    continue;
                }
                std::optional<std::size_t> under = Under(ground.nodes, at.x, at.y, true);
                const float floor = under ? ground.nodes[*under].hi : -Infinity;
                const bool deadly = std::any_of(ground.deadly.begin(), ground.deadly.end(), [&](const Box& d) {
                    return at.x >= d.left && at.x <= d.right && d.top > floor - Tolerance && d.bottom <= at.y;
                });
                const float feet = at.y - _body.standHeight;
                if (deadly) {
                    report(setAt(at.x), what + " over deadly ground");
                } else if (!under) {
                    report(setAt(at.x), what + " over no ground");
                } else if (floor < feet - _reach.maxStepHeight - Tolerance) {
                    report(ground.nodes[*under].set, what + ", " + Number(feet - floor) +
                                                         " above the ground (at most " + Number(_reach.maxStepHeight) +
                                                         ")");
                } else {
                    starts.push_back(*under);
                }
            }
        }
        if (map.enteredByDrop) {
            const Box first = Measured(*map.sets.front(), screen.width, screen.height);
            std::vector<std::pair<float, float>> cover;
            for (std::size_t b = 0; b < ground.stand.size(); ++b) {
                if (ground.standSet[b] == 0) cover.push_back({ground.stand[b].left, ground.stand[b].right});
            }
            for (const auto& [a, b] : Uncovered(first.left, first.left + screen.width, cover)) {
                report(0, which + " is entered by a drop, but its first screen has no ground from x " + Number(a) +
                              " to " + Number(b));
            }
            // The character drops in at the middle of the first screen.
            if (std::optional<std::size_t> under = Under(ground.nodes, first.left + screen.width / 2, Infinity, true)) {
                starts.push_back(*under);
            }
        }

        // Pits: where no ground at all stands, deadly ground (or a way underground) must.
        std::vector<std::pair<float, float>> standing;
        for (const Box& b : ground.stand) standing.push_back({b.left, b.right});
        std::vector<std::pair<float, float>> pits = Uncovered(ground.left, ground.right, standing);
        for (const auto& [a, b] : pits) {
            float rim = -Infinity;
            for (const Box& s : ground.stand) {
                if (std::fabs(s.right - a) <= Tolerance || std::fabs(s.left - b) <= Tolerance)
                    rim = std::max(rim, s.top);
            }
            if (rim == -Infinity) rim = Infinity;
            std::vector<std::pair<float, float>> ends;
            for (const Box& d : ground.deadly) {
                if (d.top <= rim + Tolerance) ends.push_back({d.left, d.right});
            }
            for (const Box& u : ground.underground) ends.push_back({u.left, u.right});
            for (const auto& [from, to] : Uncovered(a, b, ends)) {
                const std::size_t set = setAt(from);
                report(set, "a pit from x " + Number(from - offsets[set].x) + " to " + Number(to - offsets[set].x) +
                                " of " + which +
                                " has no deadly ground under it (a \"PLATFORM_SINKEN\" collider on a "
                                "StagePatternObjectPlatformSinken, as Objects/Forest/SinkenCliff)");
            }
        }

        // Every place the character must get to, from where it comes in.
        if (!starts.empty()) {
            const std::vector<bool> reached = Reachable(ground.nodes, starts, _reach, ground.walls);
            const float jumpApex = _reach.maxStepHeight + _reach.safetyMargin;
            auto touches = [&](const Node& node, const Box& box) {
                const float low = node.lo + _body.standHeight + _body.colliderCentre.y - _body.colliderHalf.y;
                const float high =
                    node.hi + _body.standHeight + _body.colliderCentre.y + _body.colliderHalf.y + jumpApex;
                return box.right >= node.left - _body.colliderHalf.x - Tolerance &&
                       box.left <= node.right + _body.colliderHalf.x + Tolerance && box.top >= low - Tolerance &&
                       box.bottom <= high + Tolerance;
            };
            auto inReachedPit = [&](const Box& box) {
                return std::any_of(pits.begin(), pits.end(), [&](const auto& pit) {
                    if (box.right < pit.first || box.left > pit.second) return false;
                    for (std::size_t n = 0; n < ground.nodes.size(); ++n) {
                        const Node& node = ground.nodes[n];
                        if (reached[n] && (std::fabs(node.right - pit.first) <= Tolerance ||
                                           std::fabs(node.left - pit.second) <= Tolerance)) {
                            return true;
                        }
                    }
                    return false;
                });
            };
            for (const Target& target : ground.targets) {
                bool ok = target.dropSign && inReachedPit(target.box);
                for (std::size_t n = 0; !ok && n < ground.nodes.size(); ++n) {
                    ok = reached[n] && !ground.nodes[n].spring && touches(ground.nodes[n], target.box);
                }
                if (ok) continue;
                // The reached ground nearest the target, and the next ground on the way to it.
                const float x = (target.box.left + target.box.right) / 2;
                std::optional<std::size_t> near, next;
                auto distance = [&](const Node& node) { return std::max({0.0f, node.left - x, x - node.right}); };
                for (std::size_t n = 0; n < ground.nodes.size(); ++n) {
                    if (reached[n] && (!near || distance(ground.nodes[n]) < distance(ground.nodes[*near]))) near = n;
                }
                std::string why;
                if (near) {
                    const Node& from = ground.nodes[*near];
                    const bool rightwards = x > from.right;
                    auto gapTo = [&](const Node& node) {
                        return rightwards ? node.left - from.right : from.left - node.right;
                    };
                    for (std::size_t n = 0; n < ground.nodes.size(); ++n) {
                        if (reached[n] || gapTo(ground.nodes[n]) < -Tolerance) continue;
                        if (!next || gapTo(ground.nodes[n]) < gapTo(ground.nodes[*next])) next = n;
                    }
                    if (next) {
                        why = "; past the reached ground nearest to it, the next ground lies " +
                              Number(std::max(0.0f, gapTo(ground.nodes[*next]))) + " away at a step of " +
                              Number(ground.nodes[*next].lo - from.hi);
                    }
                }
                report(target.set, "the " + target.what + " at x " + Number(x - offsets[target.set].x) +
                                       " cannot be reached in " + which + why + " (reach: gaps " +
                                       Number(_reach.maxGap) + ", steps " + Number(_reach.maxStepHeight) +
                                       ", from a small spring " + Number(_reach.maxSpringGap) + " and " +
                                       Number(_reach.maxSpringStepHeight) + ")");
            }
        }
        byScreen.push_back(std::move(found));
    }
    const bool alike =
        std::all_of(byScreen.begin(), byScreen.end(), [&](const Report& r) { return r == byScreen.front(); });
    for (std::size_t s = 0; s < byScreen.size(); ++s) {
        if (alike && s > 0) break;
        for (const std::string& problem : byScreen[s]) {
            problems.push_back(alike ? problem : problem + " (on a " + _screens[s].label + " screen)");
        }
    }
}
