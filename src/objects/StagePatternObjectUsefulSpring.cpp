/*
 * Gives the base spring an action that just lets one frame pass.
 */
#include "objects/StagePatternObjectUsefulSpring.h"

engine::Routine StagePatternObjectUsefulSpring::DoSpringAction() {
    co_await engine::NextFrame();
}
