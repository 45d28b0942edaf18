/*
 * Builds the idle clip's name from the kind, so Bonfire1 plays "Bonfire1_idle".
 */
#include "objects/StagePatternObjectDamagedTrapBonfire.h"

#include "objects/IdleClip.h"

void StagePatternObjectDamagedTrapBonfire::SetObjectIdle() {
    PlayClipUnlessPlaying(ThisSpriteAnimator(), NameOf(_damagedTrapType) + "_idle");
}
