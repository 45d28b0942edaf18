#include "balance/GameMapTable.h"

#include <array>
#include <memory>
#include <utility>

#include "balance/StageMapKey.h"
#include "core/ValueText.h"

namespace {

constexpr float NearLayerRatio = 0.3f;
constexpr float FarLayerRatio = 0.1f;
constexpr int HorizontalMode = 1;
constexpr int EntranceAppearMotion = 3;
constexpr int ParallaxSetNumber = 1;
constexpr const char* InnerParallaxLayer = "BG_Cave_003001";

// Main map and parallax of each stage: the main pattern-set count, the main layers (near, far), the
// underground set's layers (near, then far or none) and the missions the stage draws from.
struct StageRow {
    int Level;
    int MainSetCount;
    const char* MainNearLayer;
    const char* MainFarLayer;
    const char* UndergroundNearLayer;
    const char* UndergroundFarLayer;
    std::array<int, 10> Missions;  // zero-padded
};

enum class MapList { Underground, Inner };

struct MapRow {
    int Level;
    MapList List;
    int IndexNumber;
    const char* StageSet;
    int CreateMode;
    const char* StageBackground;
    int StageParallaxIndexNumber;
};

// An exit position of (0, 0) with Same set: the character comes back out where it went in.
struct EntranceRow {
    int Level;
    int EntranceID;
    bool Same;
    float ExitPositionX;
    float ExitPositionY;
    int ExitAppearMotion;
    int EntranceDirection;
    int ExitDirection;
};

// clang-format off
constexpr StageRow Stages[] = {
    {1, 8, "BG_Forest_001002", "BG_Forest_001001", "BG_Cave_002001", nullptr, {3015004, 2011001, 1101001, 3011001}},
    {2, 7, "BG_Forest_002002", "BG_Forest_001001", "BG_Cave_002001", nullptr, {2015003, 3015006, 2011002, 1101001, 3011002}},
    {3, 7, "BG_Forest_001002", "BG_Forest_002001", "BG_Cave_002001", nullptr, {2015004, 3015008, 2011003, 1011002, 1101002, 1311002, 3011003}},
    {4, 7, "BG_Forest_002002", "BG_Forest_002001", "BG_Cave_002001", nullptr, {2015005, 3015011, 2011004, 1011004, 1101002, 1211001, 1311002, 3011004}},
    {5, 7, "BG_Forest_001002", "BG_Forest_002001", "BG_Cave_001002", "BG_Cave_001001", {2015005, 3015010, 2011004, 1011003, 1101002, 1311001, 3011004}},
    {6, 7, "BG_Forest_002002", "BG_Forest_001001", "BG_Cave_002002", "BG_Cave_002001", {7115001, 7125001, 2015004, 3015010, 2011003, 1011001, 1101002, 1211001, 3011004}},
    {7, 10, "BG_Forest_001002", "BG_Forest_001001", "BG_Cave_002001", nullptr, {7115001, 7125001, 2015005, 3015012, 2011004, 1011003, 1101003, 1311002, 3011005}},
    {8, 8, "BG_Forest_002002", "BG_Forest_001001", "BG_Cave_002001", nullptr, {7115001, 7125001, 2015006, 3015012, 2011005, 1011007, 1101003, 1211004, 1311003, 3011005}},
    {9, 7, "BG_Forest_001002", "BG_Forest_002001", "BG_Cave_002001", nullptr, {7115001, 7125001, 2015006, 3015012, 2011005, 1011006, 1101004, 1311002, 3011006}},
    {10, 5, "BG_Forest_002002", "BG_Forest_002001", "BG_Cave_002001", nullptr, {7115001, 7125001, 2015007, 3015019, 2011006, 1011005, 1101004, 3011009}},
    {11, 8, "BG_Forest_001002", "BG_Forest_001001", "BG_Cave_002002", "BG_Cave_002001", {7115002, 7125002, 2015007, 3015014, 2011006, 1011009, 1101005, 1211001, 1311003, 3011006}},
    {12, 10, "BG_Forest_002002", "BG_Forest_001001", "BG_Cave_001002", "BG_Cave_001001", {7115002, 7125002, 2015008, 3015015, 2011007, 1011010, 1101006, 1211005, 3011007}},
    {13, 7, "BG_Forest_001002", "BG_Forest_002001", "BG_Cave_002002", "BG_Cave_002001", {7115002, 7125002, 2015008, 3015015, 2011007, 1011011, 1101006, 1211003, 3011007}},
    {14, 5, "BG_Forest_002002", "BG_Forest_002001", "BG_Cave_001002", "BG_Cave_001001", {7115002, 7125002, 2015008, 3015016, 2011007, 1011009, 1101006, 3011007}},
    {15, 10, "BG_Forest_001002", "BG_Forest_002001", "BG_Cave_002002", "BG_Cave_002001", {7115002, 7125002, 2015009, 3015019, 2011008, 1011017, 1101009, 1311002, 3011009}},
    {16, 9, "BG_Forest_002002", "BG_Forest_001001", "BG_Cave_002002", "BG_Cave_002001", {7115003, 7125003, 2015009, 3015016, 2011008, 1011013, 1101008, 1211001, 3011007}},
    {17, 7, "BG_Forest_001002", "BG_Forest_001001", "BG_Cave_001002", "BG_Cave_001001", {7115003, 7125003, 2015008, 3015014, 2011007, 1011012, 1101006, 1211002, 3011006}},
    {18, 9, "BG_Forest_002002", "BG_Forest_001001", "BG_Cave_001002", "BG_Cave_001001", {7115003, 7125003, 2015011, 3015020, 2011010, 1011019, 1101008, 1211001, 1311004, 3011009}},
    {19, 8, "BG_Forest_001002", "BG_Forest_002001", "BG_Cave_002002", "BG_Cave_002001", {7115003, 7125003, 2015009, 3015015, 2011009, 1011014, 1101007, 1211002, 3011007}},
    {20, 9, "BG_Forest_002002", "BG_Forest_002001", "BG_Cave_002002", "BG_Cave_002001", {7115003, 7125003, 2015012, 3015020, 2011011, 1011018, 1101008, 1211002, 1311002, 3011009}},
};

constexpr MapRow Maps[] = {
    {1, MapList::Underground, 10001, "Cave00110101", 1, "BG_Cave_003001", 0},
    {2, MapList::Underground, 10001, "Cave00210101", 1, "BG_Cave_003001", 0},
    {2, MapList::Inner, 20001, "Inner00220101", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {2, MapList::Inner, 20002, "Inner00220201", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {3, MapList::Underground, 10001, "Cave00310101", 1, "BG_Cave_003001+<BG_Cave_003001", 0},
    {3, MapList::Underground, 10002, "Cave00310201", 1, "BG_Cave_003001", 0},
    {3, MapList::Inner, 20001, "Inner00320101", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {4, MapList::Underground, 10001, "Cave00410101", 1, "BG_Cave_003001+<BG_Cave_003001", 0},
    {4, MapList::Underground, 10002, "Cave00410201", 1, "BG_Cave_003001+<BG_Cave_003001", 0},
    {4, MapList::Underground, 10003, "Cave00410301", 1, "BG_Cave_003001", 0},
    {4, MapList::Inner, 20001, "Inner00420101", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {4, MapList::Inner, 20002, "Inner00420201", 2, "BG_Cave_003001+-BG_Cave_003001+-BG_Cave_003001", 0},
    {4, MapList::Inner, 20003, "Inner00420301", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {5, MapList::Underground, 10001, "Cave00510101", 1, "BG_Cave_003001+>BG_Cave_003001", 0},
    {5, MapList::Underground, 10002, "Cave00510201", 1, "BG_Cave_003001", 0},
    {5, MapList::Underground, 50001, "Mini0055001001", 1, "", 1},
    {5, MapList::Inner, 20001, "Inner00520101", 1, "BG_Cave_003001+>BG_Cave_003001", 0},
    {5, MapList::Inner, 20002, "Inner00520201", 1, "BG_Cave_003001+>BG_Cave_003001", 0},
    {5, MapList::Inner, 60001, "Mini0052001001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {6, MapList::Underground, 10001, "Cave00610101", 1, "BG_Cave_003001", 0},
    {6, MapList::Underground, 30001, "Drop00630101", 1, "", 1},
    {6, MapList::Inner, 20001, "Inner00620101", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {6, MapList::Inner, 20002, "Inner00620201", 2, "BG_Cave_003001+-BG_Cave_003001+-BG_Cave_003001", 0},
    {6, MapList::Inner, 60001, "Mini0062002011", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {6, MapList::Inner, 60002, "Mini0062005001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {7, MapList::Underground, 10001, "Cave00710101", 1, "BG_Cave_003001+<BG_Cave_003001", 0},
    {7, MapList::Underground, 10002, "Cave00710201", 1, "BG_Cave_003001+<BG_Cave_003001", 0},
    {7, MapList::Underground, 30001, "Drop00730101", 1, "BG_Cave_003001", 0},
    {7, MapList::Inner, 20001, "Inner00720101", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {7, MapList::Inner, 60001, "Mini0072006001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {7, MapList::Inner, 60002, "Mini0071004001", 1, "BG_Cave_003001+>BG_Cave_003001", 0},
    {7, MapList::Inner, 60003, "Mini0072003001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {8, MapList::Underground, 10001, "Cave00810101", 1, "BG_Cave_003001+<BG_Cave_003001", 0},
    {8, MapList::Underground, 10002, "Cave00810201", 1, "BG_Cave_003001+>BG_Cave_003001", 0},
    {8, MapList::Inner, 20001, "Inner00820101", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {8, MapList::Inner, 20002, "Inner00820201", 2, "BG_Cave_003001+-BG_Cave_003001+-BG_Cave_003001", 0},
    {8, MapList::Inner, 60001, "Mini0082001021", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {8, MapList::Inner, 60002, "Mini0082002001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {8, MapList::Inner, 60003, "Mini0082008001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {9, MapList::Underground, 10001, "Cave00910101", 1, "BG_Cave_003001+>BG_Cave_003001", 0},
    {9, MapList::Underground, 10002, "Cave00910201", 1, "BG_Cave_003001+<BG_Cave_003001", 0},
    {9, MapList::Inner, 20001, "Inner00920101", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {9, MapList::Inner, 20002, "Inner00920201", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {9, MapList::Inner, 60001, "Mini0092002021", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {9, MapList::Inner, 60002, "Mini0092001031", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {9, MapList::Inner, 60003, "Mini0092007001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {10, MapList::Inner, 20001, "Inner01020101", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {10, MapList::Inner, 20002, "Inner01020201", 2, "BG_Cave_003001+-BG_Cave_003001+-BG_Cave_003001", 0},
    {10, MapList::Inner, 20003, "Boss01020101", 2, "BG_Cave_003001+-BG_Cave_003001+-BG_Cave_003001+-BG_Cave_003001", 0},
    {10, MapList::Inner, 60001, "Mini0102008001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {10, MapList::Inner, 60002, "Mini0102007011", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {10, MapList::Inner, 60003, "Mini0102003011", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {11, MapList::Underground, 10001, "Cave01110101", 1, "", 1},
    {11, MapList::Underground, 30001, "Drop01130101", 1, "", 1},
    {11, MapList::Inner, 20001, "Inner01120101", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {11, MapList::Inner, 20002, "Inner01120201", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {11, MapList::Inner, 60001, "Mini0112002011", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {11, MapList::Inner, 60002, "Mini0112005001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {11, MapList::Inner, 60003, "Mini0112001001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {11, MapList::Inner, 60004, "Mini0112009001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {12, MapList::Underground, 30001, "Drop01230101", 1, "", 1},
    {12, MapList::Underground, 50001, "Mini0121Cave002", 1, "", 1},
    {12, MapList::Inner, 20001, "Inner01220101", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {12, MapList::Inner, 20002, "Inner01220201", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {12, MapList::Inner, 20003, "Inner01220301", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {12, MapList::Inner, 60001, "Mini0122003001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {12, MapList::Inner, 60002, "Mini0122006001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {12, MapList::Inner, 60003, "Mini0122010001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {13, MapList::Underground, 10001, "Cave01310101", 1, "", 1},
    {13, MapList::Underground, 50001, "Mini131Cave0014", 1, "", 1},
    {13, MapList::Inner, 20001, "Inner01320101", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {13, MapList::Inner, 20002, "Inner01320201", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {13, MapList::Inner, 20003, "Inner01320301", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {13, MapList::Inner, 60001, "Mini0132001021", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {13, MapList::Inner, 60002, "Mini0132002001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {13, MapList::Inner, 60003, "Mini0132011001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {14, MapList::Underground, 10001, "Cave01410101", 1, "", 1},
    {14, MapList::Underground, 50001, "Mini141Cave0013", 1, "", 1},
    {14, MapList::Inner, 20001, "Inner01420101", 2, "BG_Cave_003001+-BG_Cave_003001+-BG_Cave_003001", 0},
    {14, MapList::Inner, 20002, "Inner01420201", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {14, MapList::Inner, 20003, "Inner01420301", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {14, MapList::Inner, 60001, "Mini0142008001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {14, MapList::Inner, 60002, "Mini0142002021", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {14, MapList::Inner, 60003, "Mini0142001031", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {15, MapList::Underground, 10001, "Cave01510101", 1, "", 1},
    {15, MapList::Underground, 50001, "Mini151Cave0015", 1, "", 1},
    {15, MapList::Inner, 20001, "Inner01520101", 2, "BG_Cave_003001+-BG_Cave_003001+-BG_Cave_003001", 0},
    {15, MapList::Inner, 20002, "Inner01520201", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {15, MapList::Inner, 20003, "Inner01520301", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {15, MapList::Inner, 60001, "Mini0152007021", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {15, MapList::Inner, 60002, "Mini0152003011", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {15, MapList::Inner, 60003, "Mini0152012001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {16, MapList::Underground, 10001, "Cave01610101", 1, "", 1},
    {16, MapList::Underground, 50001, "Mini0163001001", 1, "", 1},
    {16, MapList::Inner, 20001, "Inner01620101", 2, "", 0},
    {16, MapList::Inner, 20002, "Inner01620201", 2, "BG_Cave_003001+-BG_Cave_003001+-BG_Cave_003001", 0},
    {16, MapList::Inner, 20003, "Inner01620301", 2, "BG_Cave_003001+-BG_Cave_003001+-BG_Cave_003001", 0},
    {16, MapList::Inner, 60001, "Mini0162001001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {16, MapList::Inner, 60002, "Mini0162005001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {16, MapList::Inner, 60003, "Mini0162007011", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {17, MapList::Underground, 10001, "Cave01710101", 1, "", 1},
    {17, MapList::Underground, 50001, "Mini0173001001", 1, "", 1},
    {17, MapList::Inner, 20001, "Inner01720101", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {17, MapList::Inner, 20002, "Inner01720201", 2, "BG_Cave_003001+-BG_Cave_003001+-BG_Cave_003001", 0},
    {17, MapList::Inner, 20003, "Inner01720301", 2, "BG_Cave_003001+-BG_Cave_003001+-BG_Cave_003001", 0},
    {17, MapList::Inner, 60001, "Mini0172010001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {17, MapList::Inner, 60002, "Mini0172009001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {17, MapList::Inner, 60003, "Mini0172013001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {18, MapList::Underground, 10001, "Cave01810101", 1, "", 1},
    {18, MapList::Underground, 10002, "Cave01810201", 1, "", 1},
    {18, MapList::Underground, 50001, "Mini0183001001", 1, "", 1},
    {18, MapList::Inner, 20001, "Inner01820101", 2, "BG_Cave_003001+-BG_Cave_003001+-BG_Cave_003001", 0},
    {18, MapList::Inner, 20002, "Inner01820201", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {18, MapList::Inner, 60001, "Mini0182014001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {18, MapList::Inner, 60002, "Mini0182002031", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {18, MapList::Inner, 60003, "Mini0182008001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {19, MapList::Underground, 10001, "Cave01910101", 1, "BG_Cave_003001+>BG_Cave_003001", 0},
    {19, MapList::Underground, 50001, "Mini0193001001", 1, "", 1},
    {19, MapList::Inner, 20001, "Inner01920101", 2, "BG_Cave_003001+-BG_Cave_003001+-BG_Cave_003001+-BG_Cave_003001", 0},
    {19, MapList::Inner, 20002, "Inner01920201", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {19, MapList::Inner, 20003, "Inner01920301", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {19, MapList::Inner, 60001, "Mini0192007011", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {19, MapList::Inner, 60002, "Mini0192013001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {19, MapList::Inner, 60003, "Mini0192007021", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {20, MapList::Underground, 30001, "Drop02030101", 1, "BG_Cave_003001+>BG_Cave_003001", 0},
    {20, MapList::Underground, 10001, "Cave02010101", 1, "BG_Cave_003001+>BG_Cave_003001", 0},
    {20, MapList::Underground, 50001, "Mini0203001001", 1, "", 1},
    {20, MapList::Underground, 50002, "Mini0203002001", 1, "", 1},
    {20, MapList::Inner, 20001, "Inner02020101", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {20, MapList::Inner, 20002, "Boss02020101", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {20, MapList::Inner, 60001, "Mini0202015001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {20, MapList::Inner, 60002, "Mini0202011001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
    {20, MapList::Inner, 60003, "Mini0202012001", 2, "BG_Cave_003001+-BG_Cave_003001", 0},
};

constexpr EntranceRow Entrances[] = {
    {1, 100011, true, 0.0f, 0.0f, 3, 1, 1},
    {2, 100011, false, 13.28141f, -0.2958327f, 3, 1, 1},
    {2, 100012, false, 12.04588f, -0.2958327f, 3, 2, 2},
    {2, 200011, false, 5.280289f, 1.304166f, 3, 1, 1},
    {2, 200012, false, 5.280289f, -0.2958327f, 3, 1, 1},
    {2, 200021, false, 16.60843f, -0.2958327f, 3, 1, 1},
    {2, 200022, false, 16.60843f, 0.2375005f, 3, 1, 1},
    {3, 100011, false, 4.555961f, -0.2958327f, 3, 1, 1},
    {3, 100012, false, 3.332348f, 0.2375004f, 3, 1, 1},
    {3, 100021, true, 0.0f, 0.0f, 3, 1, 1},
    {3, 200011, true, 0.0f, 0.0f, 3, 1, 1},
    {4, 100011, true, 0.0f, 0.0f, 3, 1, 1},
    {4, 100021, false, 12.81494f, 0.2375004f, 3, 1, 1},
    {4, 100022, false, 11.95284f, -0.2958327f, 3, 1, 1},
    {4, 100031, true, 0.0f, 0.0f, 3, 1, 1},
    {4, 200011, true, 0.0f, 0.0f, 3, 1, 1},
    {4, 200021, false, 13.28653f, -0.2958327f, 3, 1, 1},
    {4, 200022, false, 11.9488f, 0.7708334f, 3, 1, 1},
    {4, 200031, false, 11.9488f, 1.304166f, 3, 1, 1},
    {4, 200032, false, 11.9488f, 0.2375004f, 3, 1, 1},
    {5, 100011, false, 5.671454f, -0.2958327f, 3, 1, 1},
    {5, 100012, false, 6.077698f, 0.2375004f, 3, 1, 1},
    {5, 100021, true, 0.0f, 0.0f, 3, 1, 1},
    {5, 500011, true, 0.0f, 0.0f, 3, 1, 1},
    {5, 200011, true, 0.0f, 0.0f, 3, 1, 1},
    {5, 200021, true, 0.0f, 0.0f, 3, 1, 1},
    {5, 600011, true, 0.0f, 0.0f, 3, 1, 1},
    {6, 100011, true, 0.0f, 0.0f, 3, 1, 1},
    {6, 300011, true, 0.0f, 0.0f, 3, 1, 1},
    {6, 200011, true, 0.0f, 0.0f, 3, 1, 1},
    {6, 200021, false, 25.89385f, 4.37083f, 3, 1, 2},
    {6, 200022, false, 24.74865f, 1.704166f, 3, 1, 2},
    {6, 600011, true, 0.0f, 0.0f, 3, 1, 1},
    {6, 600021, true, 0.0f, 0.0f, 3, 1, 1},
    {7, 100011, false, 2.685393f, -0.2958327f, 3, 1, 1},
    {7, 100012, false, 1.21162f, -0.2958327f, 3, 1, 1},
    {7, 100021, true, 0.0f, 0.0f, 3, 1, 1},
    {7, 300011, true, 0.0f, 0.0f, 3, 1, 1},
    {7, 200011, true, 0.0f, 0.0f, 3, 1, 1},
    {7, 600011, true, 0.0f, 0.0f, 3, 1, 1},
    {7, 600021, true, 0.0f, 0.0f, 3, 1, 1},
    {7, 600031, true, 0.0f, 0.0f, 3, 1, 1},
    {8, 100011, true, 0.0f, 0.0f, 3, 1, 1},
    {8, 100021, true, 0.0f, 0.0f, 3, 1, 1},
    {8, 200011, true, 0.0f, 0.0f, 3, 1, 1},
    {8, 200021, false, 23.02715f, -0.2958327f, 3, 2, 1},
    {8, 200022, false, 23.1132f, 0.7708334f, 3, 2, 1},
    {8, 600011, true, 0.0f, 0.0f, 3, 1, 1},
    {8, 600021, true, 0.0f, 0.0f, 3, 1, 1},
    {8, 600031, true, 0.0f, 0.0f, 3, 1, 1},
    {9, 100011, false, 13.48226f, 0.770833f, 3, 1, 2},
    {9, 100012, false, 11.27171f, 0.7708334f, 3, 1, 2},
    {9, 100021, true, 0.0f, 0.0f, 3, 1, 1},
    {9, 200011, true, 0.0f, 0.0f, 3, 1, 1},
    {9, 200021, true, 0.0f, 0.0f, 3, 1, 1},
    {9, 600011, true, 0.0f, 0.0f, 3, 1, 1},
    {9, 600021, true, 0.0f, 0.0f, 3, 1, 1},
    {9, 600031, true, 0.0f, 0.0f, 3, 1, 1},
    {10, 200011, false, 11.09254f, 1.037499f, 3, 1, 2},
    {10, 200012, false, 10.67555f, 2.637498f, 3, 1, 2},
    {10, 200021, true, 0.0f, 0.0f, 3, 2, 2},
    {10, 200031, false, 6.037265f, -0.2958327f, 3, 1, 2},
    {10, 200032, false, 8.551118f, -0.2958317f, 3, 1, 2},
    {10, 600011, true, 0.0f, 0.0f, 3, 1, 1},
    {10, 600021, true, 0.0f, 0.0f, 3, 1, 1},
    {10, 600031, true, 0.0f, 0.0f, 3, 2, 2},
    {11, 100011, true, 0.0f, 0.0f, 3, 1, 1},
    {11, 300011, false, 27.90725f, -0.2958327f, 1, 1, 1},
    {11, 200011, true, 0.0f, 0.0f, 3, 1, 1},
    {11, 200021, false, 17.40774f, 3.437497f, 3, 2, 1},
    {11, 200022, false, 16.91075f, -0.2958327f, 3, 2, 1},
    {11, 600011, true, 0.0f, 0.0f, 3, 1, 1},
    {11, 600021, true, 0.0f, 0.0f, 3, 2, 2},
    {11, 600031, true, 0.0f, 0.0f, 3, 2, 2},
    {11, 600041, true, 0.0f, 0.0f, 3, 1, 1},
    {12, 300011, false, 34.74049f, 0.2375004f, 1, 1, 1},
    {12, 500011, true, 0.0f, 0.0f, 3, 1, 1},
    {12, 200011, false, 7.820056f, 2.637498f, 3, 1, 1},
    {12, 200012, false, 7.820056f, 1.170832f, 3, 1, 1},
    {12, 200021, true, 0.0f, 0.0f, 3, 1, 1},
    {12, 200031, true, 0.0f, 0.0f, 3, 1, 1},
    {12, 600011, true, 0.0f, 0.0f, 3, 1, 1},
    {12, 600021, true, 0.0f, 0.0f, 3, 2, 2},
    {12, 600031, true, 0.0f, 0.0f, 3, 1, 1},
    {13, 100011, true, 0.0f, 0.0f, 3, 1, 1},
    {13, 500011, false, 19.00134f, -0.2958323f, 1, 1, 1},
    {13, 200011, true, 0.0f, 0.0f, 3, 1, 1},
    {13, 200021, true, 0.0f, 0.0f, 3, 1, 1},
    {13, 200031, true, 0.0f, 0.0f, 3, 1, 1},
    {13, 600011, true, 0.0f, 0.0f, 3, 1, 1},
    {13, 600021, true, 0.0f, 0.0f, 3, 1, 1},
    {13, 600031, true, 0.0f, 0.0f, 3, 1, 1},
    {14, 100011, true, 0.0f, 0.0f, 3, 1, 1},
    {14, 500011, false, 14.01858f, 0.2375002f, 2, 1, 2},
    {14, 200011, false, 3.627547f, 4.637497f, 3, 1, 1},
    {14, 200012, false, 3.294744f, 2.637498f, 3, 1, 1},
    {14, 200021, true, 0.0f, 0.0f, 3, 1, 1},
    {14, 200031, true, 0.0f, 0.0f, 3, 2, 2},
    {14, 600011, true, 0.0f, 0.0f, 3, 1, 1},
    {14, 600021, true, 0.0f, 0.0f, 3, 2, 2},
    {14, 600031, true, 0.0f, 0.0f, 3, 1, 1},
    {15, 100011, true, 0.0f, 0.0f, 3, 1, 1},
    {15, 500011, true, 0.0f, 0.0f, 3, 2, 2},
    {15, 200011, false, 5.686458f, 0.2375004f, 3, 1, 1},
    {15, 200012, false, 3.693382f, -0.2958327f, 3, 1, 1},
    {15, 200021, true, 0.0f, 0.0f, 3, 2, 2},
    {15, 200031, true, 0.0f, 0.0f, 3, 1, 1},
    {15, 600011, true, 0.0f, 0.0f, 3, 1, 1},
    {15, 600021, true, 0.0f, 0.0f, 3, 1, 1},
    {15, 600031, true, 0.0f, 0.0f, 3, 1, 1},
    {16, 100011, false, 21.84f, -0.2958327f, 3, 2, 2},
    {16, 100012, false, 19.57042f, -0.2958327f, 3, 2, 2},
    {16, 500011, true, 0.0f, 0.0f, 3, 1, 1},
    {16, 200011, false, 5.300537f, 1.837499f, 3, 1, 2},
    {16, 200012, false, 5.295409f, -0.2958327f, 3, 1, 2},
    {16, 200021, false, 9.619064f, -0.2958327f, 3, 1, 1},
    {16, 200022, false, 11.5638f, 0.7708334f, 3, 1, 1},
    {16, 200031, false, 25.64132f, -0.2958327f, 3, 2, 1},
    {16, 200032, false, 22.97816f, -0.02916569f, 3, 2, 1},
    {16, 600011, true, 0.0f, 0.0f, 3, 2, 2},
    {16, 600021, true, 0.0f, 0.0f, 3, 1, 1},
    {16, 600031, true, 0.0f, 0.0f, 3, 1, 1},
    {17, 100011, true, 0.0f, 0.0f, 3, 1, 1},
    {17, 500011, false, 14.85462f, 0.5041674f, 2, 1, 2},
    {17, 200011, true, 0.0f, 0.0f, 3, 1, 1},
    {17, 200021, false, 14.03093f, 0.5041654f, 3, 2, 2},
    {17, 200022, false, 12.56164f, 1.037499f, 3, 2, 2},
    {17, 200031, true, 0.0f, 0.0f, 3, 2, 2},
    {17, 600011, true, 0.0f, 0.0f, 3, 1, 1},
    {17, 600021, true, 0.0f, 0.0f, 3, 1, 1},
    {17, 600031, true, 0.0f, 0.0f, 3, 2, 2},
    {18, 100011, false, 4.703019f, -0.2958323f, 3, 2, 2},
    {18, 100012, false, 2.101942f, 0.2375005f, 3, 2, 2},
    {18, 100021, false, 15.41504f, 2.370831f, 3, 2, 1},
    {18, 100022, false, 13.89965f, 2.370831f, 3, 2, 1},
    {18, 500011, true, 0.0f, 0.0f, 3, 1, 1},
    {18, 200011, false, -0.5722694f, 0.2375004f, 3, 1, 1},
    {18, 200012, false, 5.81595f, 2.370831f, 3, 1, 1},
    {18, 200021, false, 23.70073f, -0.2958327f, 3, 1, 1},
    {18, 200022, false, 23.67634f, 2.637498f, 3, 1, 1},
    {18, 600011, false, 5.238334f, 3.97083f, 3, 1, 2},
    {18, 600012, false, 3.750623f, 2.370831f, 3, 1, 2},
    {18, 600021, false, 4.629985f, 2.370831f, 3, 1, 2},
    {18, 600022, false, 3.812721f, 3.97083f, 3, 1, 2},
    {18, 600031, true, 0.0f, 0.0f, 3, 1, 1},
    {19, 100011, false, 23.51323f, 1.037501f, 3, 1, 1},
    {19, 100012, false, 18.88181f, 1.0375f, 3, 1, 1},
    {19, 500011, true, 0.0f, 0.0f, 3, 1, 2},
    {19, 200011, false, 6.829913f, 3.037496f, 3, 1, 2},
    {19, 200012, false, 3.299721f, 1.0375f, 3, 1, 2},
    {19, 200021, true, 0.0f, 0.0f, 3, 1, 2},
    {19, 200031, false, 21.82191f, -0.2958328f, 3, 1, 1},
    {19, 200032, false, 21.82191f, 1.037499f, 3, 1, 1},
    {19, 600011, false, 1.906516f, 6.370829f, 3, 2, 2},
    {19, 600012, false, 3.499596f, 3.704162f, 3, 2, 2},
    {19, 600021, true, 0.0f, 0.0f, 3, 1, 2},
    {19, 600031, true, 0.0f, 0.0f, 3, 1, 1},
    {20, 300011, false, 15.35497f, 0.4375004f, 2, 1, 2},
    {20, 100011, false, 18.03942f, 0.9708328f, 3, 1, 2},
    {20, 100012, false, 13.94876f, 0.4375f, 3, 1, 2},
    {20, 500011, true, 0.0f, 0.0f, 3, 2, 2},
    {20, 500021, true, 0.0f, 0.0f, 3, 2, 2},
    {20, 200011, false, 28.56958f, 3.770833f, 3, 1, 2},
    {20, 200012, false, 28.48161f, 1.104166f, 3, 1, 2},
    {20, 200021, false, 39.48544f, 1.904165f, 3, 2, 1},
    {20, 200022, false, 38.48474f, 0.3041664f, 3, 2, 1},
    {20, 600011, true, 0.0f, 0.0f, 3, 2, 2},
    {20, 600021, true, 0.0f, 0.0f, 3, 1, 1},
    {20, 600031, true, 0.0f, 0.0f, 3, 1, 1},
};
// clang-format on

template <typename T>
std::shared_ptr<std::vector<T>> NewList() {
    return std::make_shared<std::vector<T>>();
}

std::shared_ptr<std::vector<ParallaxBackgroundDataStruct>> Layers(const char* nearLayer, const char* farLayer) {
    auto layers = NewList<ParallaxBackgroundDataStruct>();
    layers->push_back(
        ParallaxBackgroundDataStruct::SetParallaxBackgroundData(HorizontalMode, nearLayer, NearLayerRatio));
    if (farLayer != nullptr) {
        layers->push_back(
            ParallaxBackgroundDataStruct::SetParallaxBackgroundData(HorizontalMode, farLayer, FarLayerRatio));
    }
    return layers;
}

// The inner set's single layer scrolls at the far ratio.
std::shared_ptr<std::vector<ParallaxBackgroundDataStruct>> InnerLayers() {
    auto layers = NewList<ParallaxBackgroundDataStruct>();
    layers->push_back(
        ParallaxBackgroundDataStruct::SetParallaxBackgroundData(HorizontalMode, InnerParallaxLayer, FarLayerRatio));
    return layers;
}

std::shared_ptr<std::vector<MapParallaxBackgroundDataStruct>> ParallaxSets(
    std::shared_ptr<std::vector<ParallaxBackgroundDataStruct>> layers) {
    auto sets = NewList<MapParallaxBackgroundDataStruct>();
    sets->push_back(
        MapParallaxBackgroundDataStruct::SetMapParallaxBackgroundData(ParallaxSetNumber, std::move(layers)));
    return sets;
}

std::shared_ptr<std::vector<MapDataStruct>> MapsOf(int level, MapList list) {
    auto maps = NewList<MapDataStruct>();
    for (const MapRow& row : Maps) {
        if (row.Level != level || row.List != list) continue;
        maps->push_back(MapDataStruct::SetMapData(row.IndexNumber, row.CreateMode, row.StageSet, row.StageBackground,
                                                  row.StageParallaxIndexNumber));
    }
    return maps;
}

std::shared_ptr<std::vector<EntranceInfoData>> EntrancesOf(int level) {
    auto entrances = NewList<EntranceInfoData>();
    for (const EntranceRow& row : Entrances) {
        if (row.Level != level) continue;
        int mapIndex = StageMapKey::MapIndexOfEntrance(row.EntranceID);
        int mapType = StageMapKey::StageMapTypeOf(mapIndex).value_or(StageMapKey::UndergroundMapType);
        entrances->push_back(EntranceInfoData::SetEntranceInfoData(
            row.EntranceID, row.Same, row.ExitPositionX, row.ExitPositionY, mapType, mapIndex, EntranceAppearMotion,
            row.ExitAppearMotion, row.EntranceDirection, row.ExitDirection));
    }
    return entrances;
}

std::shared_ptr<std::vector<int>> MissionsOf(const StageRow& row) {
    auto missions = NewList<int>();
    for (int mission : row.Missions) {
        if (mission != 0) missions->push_back(mission);
    }
    return missions;
}

}  // namespace

std::string GameMapTable::MainStageSet(int stageLevel, int count) {
    std::string level = ValueText::FromInt(stageLevel);
    if (level.size() < 3) level.insert(0, 3 - level.size(), '0');
    std::string text;
    for (int k = 0; k < count; ++k) {
        if (k > 0) text += '+';
        text += "Forest" + level + "00" + ValueText::FromInt(k) + "1";
    }
    return text;
}

std::vector<StageMapData> GameMapTable::BuildStageMapDataList() {
    std::vector<StageMapData> stages;
    for (const StageRow& row : Stages) {
        StageMapData stage;
        stage.StageLevel = row.Level;
        stage.NumberOfCollectionsInStage = NumberOfCollectionsInStage;
        stage.NumberOfSpecialCollectionsInStage = NumberOfSpecialCollectionsInStage;
        stage.StageMissionInfoList = MissionsOf(row);
        stage.MainMapData =
            MapDataStruct::SetMapData(row.Level, HorizontalMode, MainStageSet(row.Level, row.MainSetCount), "", 0);
        stage.UndergroundMapDataList = MapsOf(row.Level, MapList::Underground);
        stage.InnerMapDataList = MapsOf(row.Level, MapList::Inner);
        stage.MainParallaxBackgroundDataList = Layers(row.MainNearLayer, row.MainFarLayer);
        stage.MapUndergroundParallaxBackgroundDataList =
            ParallaxSets(Layers(row.UndergroundNearLayer, row.UndergroundFarLayer));
        stage.MapInnerParallaxBackgroundDataList = ParallaxSets(InnerLayers());
        stage.EntranceInfoDataList = EntrancesOf(row.Level);
        stages.push_back(std::move(stage));
    }
    return stages;
}
