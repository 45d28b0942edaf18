/*
 * Stores the six weights in one call, exactly as given, so none is left over from an earlier set.
 * Their sum is neither checked nor scaled here.
 */
#include "balance/DropProbabilityData.h"

void DropProbabilityData::SetDropProbabilityData(int coinDropProbability, int bulletDropProbability,
                                                 int noneDropProbability, int lowFoodDropProbability,
                                                 int middleFoodDropProbability, int highFoodDropProbability) {
    CoinDropProbability = coinDropProbability;
    BulletDropProbability = bulletDropProbability;
    NoneDropProbability = noneDropProbability;
    LowFoodDropProbability = lowFoodDropProbability;
    MiddleFoodDropProbability = middleFoodDropProbability;
    HighFoodDropProbability = highFoodDropProbability;
}
