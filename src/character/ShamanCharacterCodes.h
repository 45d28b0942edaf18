#pragma once

// The codes the shaman reports to the game manager. State codes travel as ints on
// ShamanCharacterStateEvent; contact and dropped pick-up codes as floats holding these whole numbers
// on ShamanCharacterGetObjectEvent and ShamanCharacterGetDropObjectEvent.
struct ShamanCharacterCodes {
    // ShamanCharacterStateEvent.
    static constexpr int Placed = 301;             // placed at the start of a stage or a section
    static constexpr int HighFallLanded = 401;     // camera shake
    static constexpr int ReadyDone = 501;          // GameReady becomes GamePlayMode
    static constexpr int BubbleModeOn = 901;
    static constexpr int BubbleModeOff = 902;
    static constexpr int ShowEnterButton = 1001;
    static constexpr int HideEnterButton = 1002;
    static constexpr int DeathMotionDone = 10001;  // GameOver
    static constexpr int EndPointReached = 20001;  // GameSuccess

    // ShamanCharacterGetObjectEvent.
    static constexpr int SinkingPlatform = 201;
    static constexpr int Gate = 211;
    static constexpr int Information = 221;
    static constexpr int DamagingTrap = 301;
    static constexpr int EnemyMove = 401;
    static constexpr int EnemyBound = 402;
    static constexpr int EnemyElevator = 403;
    static constexpr int EnemyThrow = 404;
    static constexpr int EnemyProjectile = 405;
    static constexpr int EnemyGhost = 406;
    static constexpr int EnemyBoss = 901;
    // Pick-ups, on both contact events (placed and dropped).
    static constexpr int Food = 501;
    static constexpr int Coin = 502;
    static constexpr int BulletWeapon = 503;
    static constexpr int Collections = 505;
    static constexpr int SpecialCollections = 506;
    static constexpr int KeyCollections = 507;

    // Entrances (ShamanCharacterGetObjectEvent, through GetInfoEntranceMode).
    static constexpr int EntranceDrop = 9101;
    static constexpr int ExitCaveSpring = 9111;
    static constexpr int EntranceSwipe = 9201;
    static constexpr int ExitSwipe = 9211;
    static constexpr int ComeOutEntranceSwipe = 9301;
    static constexpr int ComeOutExitSwipe = 9311;
    static constexpr int ComeOutEntranceRight = 9401;
    static constexpr int ComeOutEntranceLeft = 9411;
    static constexpr int ComeOutExitRight = 9501;
    static constexpr int ComeOutExitLeft = 9511;
    static constexpr int EntranceMoment = 9601;
    static constexpr int ExitMoment = 9602;
};
