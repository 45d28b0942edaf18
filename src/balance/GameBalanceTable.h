#pragma once

class GameBalanceDataManager;

// The built-in tuning table: every scalar setting and every record of the balance store except the
// stage maps. Written once per launch during the title sequence; writing it again changes nothing,
// since every writer replaces the record with the same key.
class GameBalanceTable {
public:
    static void Write(GameBalanceDataManager& store);

private:
    static void WriteScalars(GameBalanceDataManager& store);
    static void WriteEnemies(GameBalanceDataManager& store);
    static void WriteTrapsAndSigns(GameBalanceDataManager& store);
    static void WritePickUps(GameBalanceDataManager& store);
    static void WriteCharactersAndWeapons(GameBalanceDataManager& store);
    static void WritePrices(GameBalanceDataManager& store);
    static void WriteItemTexts(GameBalanceDataManager& store);
    static void WriteMissions(GameBalanceDataManager& store);
    static void WriteGameOverTextsAndTips(GameBalanceDataManager& store);
};
