/*
 * Checks KeyedList, a list of records found by one or two of their own fields, using small record
 * types made for these tests. Write replaces the first record with the same key or adds a new one
 * at the end, and Get returns a copy, or an unset record if the key is not there. Two more readers
 * go on into a record's level list and differ only when keys repeat, which Adopt allows. The list
 * itself and the level lists are held by shared pointers, so several tests watch who sees a
 * change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "balance/KeyedList.h"
#include "core/Held.h"

namespace {

struct Step {
    HeldInt Level;
    HeldFloat Speed;
};

// Steps is null in a fresh record, and a copy of a record points to the same steps as the
// original.
struct Kind {
    HeldInt KindType;
    std::shared_ptr<std::vector<Step>> Steps;
};

// Serves the two-part key, so neither ItemType nor Tier has to be unique alone.
struct Offer {
    HeldInt ItemType;
    HeldInt Tier;
    HeldFloat Price;
};

using KindList = KeyedList<Kind, &Kind::KindType>;
using OfferList = KeyedList<Offer, &Offer::ItemType, &Offer::Tier>;

Step MakeStep(int level, float speed) {
    Step step;
    step.Level = level;
    step.Speed = speed;
    return step;
}

// Allocates a list even for no steps, so MakeKind(1001, {}) has an empty list where Kind{} has a
// null one.
Kind MakeKind(int type, std::vector<Step> steps) {
    Kind kind;
    kind.KindType = type;
    kind.Steps = std::make_shared<std::vector<Step>>(std::move(steps));
    return kind;
}

Offer MakeOffer(int itemType, int tier, float price) {
    Offer offer;
    offer.ItemType = itemType;
    offer.Tier = tier;
    offer.Price = price;
    return offer;
}

// Gives the keys in stored order, so a test can check positions as well as content.
std::vector<int> Keys(const KindList& list) {
    std::vector<int> keys;
    for (std::size_t i = 0; i < list.Size(); ++i) keys.push_back(list.At(i).KindType);
    return keys;
}

TEST(KeyedList, EmptyListAnswersAllZeroRecords) {
    KindList list;
    Kind kind = list.Get({1001});
    // IsSet is asked rather than the value, because an unset field and a held zero both read as 0.
    EXPECT_FALSE(kind.KindType.IsSet());
    EXPECT_EQ(kind.Steps, nullptr);
    EXPECT_FALSE(list.GetLevelFromEvery(&Kind::Steps, {1001}, 1).Level.IsSet());
    EXPECT_FALSE(list.GetLevelFromFirst(&Kind::Steps, {1001}, 1).Speed.IsSet());
}

TEST(KeyedList, RewritingAKeyReplacesInPlaceAndKeepsFirstOrder) {
    KindList list;
    list.Write(MakeKind(1002, {MakeStep(1, 0.5f)}));
    list.Write(MakeKind(1001, {MakeStep(1, 1.0f)}));
    Kind second = MakeKind(1001, {MakeStep(1, 2.0f), MakeStep(2, 3.0f)});
    list.Write(second);

    // 1001 stays in second place and no third record appears, although it was written twice.
    EXPECT_EQ(Keys(list), (std::vector<int>{1002, 1001}));
    EXPECT_EQ(list.Get({1001}).Steps, second.Steps);  // the very list the writer gave
    EXPECT_EQ(list.GetLevelFromEvery(&Kind::Steps, {1001}, 2).Speed.Get(), 3.0f);
}

TEST(KeyedList, UnsetKeyMatchesZero) {
    KindList list;
    // The key of this record was never set and reads as 0, so the write of key 0 below replaces it
    // instead of adding a second one.
    list.Write(Kind{});
    EXPECT_EQ(list.Size(), 1u);
    list.Write(MakeKind(0, {MakeStep(0, 4.0f)}));
    EXPECT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.GetLevelFromFirst(&Kind::Steps, {0}, 0).Speed.Get(), 4.0f);
}

TEST(KeyedList, LevelLookUps) {
    KindList list;
    list.Write(MakeKind(1001, {MakeStep(3, 1.0f), MakeStep(1, 2.0f), MakeStep(1, 9.0f)}));
    list.Write(Kind{});  // no level list at all, key 0
    struct Case {
        int type;
        int level;
        float speed;
    };
    const Case cases[] = {
        {1001, 3, 1.0f},  // levels need not be sorted
        {1001, 1, 2.0f},  // the first record of a repeated level
        {1001, 2, 0.0f},  // a level the list lacks
        {6001, 1, 0.0f},  // a type the list lacks
        {0, 0, 0.0f},     // a record without a level list
    };
    // With no repeated types in the list, both readers must agree on each row.
    for (const Case& c : cases) {
        EXPECT_EQ(list.GetLevelFromEvery(&Kind::Steps, {c.type}, c.level).Speed.Get(), c.speed)
            << c.type << "/" << c.level;
        EXPECT_EQ(list.GetLevelFromFirst(&Kind::Steps, {c.type}, c.level).Speed.Get(), c.speed)
            << c.type << "/" << c.level;
    }
}

TEST(KeyedList, RepeatedKeysInAnAdoptedList) {
    auto items = std::make_shared<KindList::Items>();
    items->push_back(MakeKind(1001, {MakeStep(1, 1.0f)}));
    items->push_back(MakeKind(1001, {MakeStep(1, 2.0f), MakeStep(2, 5.0f)}));
    items->push_back(MakeKind(1001, {MakeStep(3, 7.0f)}));
    KindList list;
    list.Adopt(items);
    // The adopted list is kept and not copied, so the checks below can look at items to see what
    // the store did.
    EXPECT_EQ(list.Shared(), items);

    // Single-key readers take the first record; the type-and-level reader the last that has the level.
    EXPECT_EQ(list.Get({1001}).Steps, (*items)[0].Steps);
    // Level 1 is in the first two records, so the second wins with 2.0. Level 2 is only in the
    // second and is still found, though the third lacks it. The other reader stops at the first
    // record and so gives 0.0 for level 2.
    EXPECT_EQ(list.GetLevelFromEvery(&Kind::Steps, {1001}, 1).Speed.Get(), 2.0f);
    EXPECT_EQ(list.GetLevelFromEvery(&Kind::Steps, {1001}, 2).Speed.Get(), 5.0f);
    EXPECT_EQ(list.GetLevelFromFirst(&Kind::Steps, {1001}, 1).Speed.Get(), 1.0f);
    EXPECT_EQ(list.GetLevelFromFirst(&Kind::Steps, {1001}, 2).Speed.Get(), 0.0f);

    // A write still replaces the first of the repeated records.
    list.Write(MakeKind(1001, {}));
    EXPECT_TRUE((*items)[0].Steps->empty());
    EXPECT_EQ(items->size(), 3u);
}

TEST(KeyedList, AdoptingNoListLeavesAnEmptyOne) {
    KindList list;
    list.Write(MakeKind(1001, {}));
    list.Adopt(nullptr);
    // Adopting null drops the old record and puts an empty list in its place, so Shared stays
    // usable without a null check.
    ASSERT_NE(list.Shared(), nullptr);
    EXPECT_EQ(list.Size(), 0u);
    EXPECT_FALSE(list.Get({1001}).KindType.IsSet());
}

TEST(KeyedList, CopiesShareLevelListsWithTheStore) {
    KindList list;
    list.Write(MakeKind(1001, {MakeStep(1, 1.0f)}));
    Kind copy = list.Get({1001});
    // Get copies the record but not its steps, so this push reaches the store's own list.
    copy.Steps->push_back(MakeStep(2, 8.0f));
    copy.KindType = 2002;  // a change of the copy's own fields stays in the copy
    EXPECT_EQ(list.GetLevelFromEvery(&Kind::Steps, {1001}, 2).Speed.Get(), 8.0f);
    EXPECT_FALSE(list.Get({2002}).KindType.IsSet());
}

TEST(KeyedList, PairKeyNeedsBothHalvesEqual) {
    OfferList list;
    list.Write(MakeOffer(8001, 1, 300.0f));
    list.Write(MakeOffer(8001, 2, 600.0f));
    list.Write(MakeOffer(8101, 1, 200.0f));
    // Both halves match the record at index 1, which is replaced; the size stays 3 and the price
    // becomes 650.
    list.Write(MakeOffer(8001, 2, 650.0f));
    ASSERT_EQ(list.Size(), 3u);
    EXPECT_EQ(list.At(1).Price.Get(), 650.0f);
    EXPECT_EQ(list.Get({8001, 2}).Price.Get(), 650.0f);
    EXPECT_EQ(list.Get({8101, 1}).Price.Get(), 200.0f);
    EXPECT_FALSE(list.Get({8001, 4}).Price.IsSet());
    // The halves are compared in the order of the template arguments, so a swapped pair matches
    // nothing.
    EXPECT_FALSE(list.Get({1, 8001}).Price.IsSet());
}

TEST(KeyedList, ClearEmptiesTheSharedList) {
    KindList list;
    list.Write(MakeKind(1001, {}));
    auto shared = list.Shared();
    list.Clear();
    // The list is emptied in place and not exchanged for a new one, so earlier holders of the
    // pointer see it empty too.
    EXPECT_TRUE(shared->empty());
}

}  // namespace
