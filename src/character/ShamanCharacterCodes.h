#pragma once

// The codes the shaman reports to the game manager: state codes on ShamanCharacterStateEvent, and
// the contact and dropped pick-up codes of its reports (ShamanContactReport) on
// ShamanCharacterGetObjectEvent and ShamanCharacterGetDropObjectEvent.

#include "stage/ShamanContactReport.h"

struct ShamanCharacterCodes : ShamanContactReport::Codes {
    // ShamanCharacterStateEvent.
    static constexpr int Placed = 301;          // placed at the start of a stage or a section
    static constexpr int HighFallLanded = 401;  // camera shake
    static constexpr int ReadyDone = 501;       // GameReady becomes GamePlayMode
    static constexpr int BubbleModeOn = 901;
    static constexpr int BubbleModeOff = 902;
    static constexpr int ShowEnterButton = 1001;
    static constexpr int HideEnterButton = 1002;
    static constexpr int DeathMotionDone = 10001;  // GameOver
    static constexpr int EndPointReached = 20001;  // GameSuccess
};
