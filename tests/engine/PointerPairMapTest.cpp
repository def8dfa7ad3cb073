/*
 * Puts PointerPairMap and a std::map through the same inserts and erases and compares them, then
 * checks a pair that is erased and inserted again.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>

#include "engine/PointerPairMap.h"

namespace ot::test {
namespace {

using Map = PointerPairMap<int>;

const void* address(int n) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(n) * 16); }

TEST(PointerPairMapTest, AgreesWithAnOrderedMapThroughRandomInsertsAndErases) {
    // Few distinct keys and many operations: long probe runs, and erases in the middle of them.
    Map map;
    std::map<std::pair<int, int>, int> model;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, 63);
    for (int step = 0; step < 20000; ++step) {
        const int a = pick(rng) % 16;
        const int b = pick(rng) % 8;
        // A null second half is an ordinary key and must stay distinct from the other pairs with
        // the same first half. With a = 0 as well, both halves are null.
        const Map::Key key{address(a), b == 0 ? nullptr : address(b)};
        if (pick(rng) % 3 == 0) {
            map.erase(key);
            model.erase({a, b});
        } else {
            bool inserted = false;
            map.findOrInsert(key, inserted) = step;
            // Has to come before the model is written, since its operator[] would add the pair.
            EXPECT_EQ(inserted, model.count({a, b}) == 0);
            model[{a, b}] = step;
        }
        ASSERT_EQ(map.size(), model.size());
    }
    // Walks all 16 * 8 = 128 possible pairs, so leftovers of erased pairs show up as well as lost
    // ones.
    for (int a = 0; a < 16; ++a) {
        for (int b = 0; b < 8; ++b) {
            const int* found = map.find({address(a), b == 0 ? nullptr : address(b)});
            const auto it = model.find({a, b});
            ASSERT_EQ(found != nullptr, it != model.end()) << a << "," << b;
            if (found) {
                EXPECT_EQ(*found, it->second);
            }
        }
    }
}

TEST(PointerPairMapTest, AnErasedValueIsGoneAndAFreshInsertStartsFromDefault) {
    Map map;
    bool inserted = false;
    map.findOrInsert({address(1), address(2)}, inserted) = 5;
    map.erase({address(1), address(2)});
    map.erase({address(1), address(2)});
    EXPECT_EQ(map.find({address(1), address(2)}), nullptr);
    // Would give 5 if the new entry kept the erased value.
    EXPECT_EQ(map.findOrInsert({address(1), address(2)}, inserted), 0);
    EXPECT_TRUE(inserted);
    EXPECT_EQ(map.size(), 1u);
}

}  // namespace
}  // namespace ot::test
