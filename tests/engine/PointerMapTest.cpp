/*
 * Runs the same inserts and erases on PointerMap and on a std::map and compares the two, then
 * checks a key that is erased and inserted again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

#include "engine/PointerMap.h"

namespace ot::test {
namespace {

using Map = PointerMap<int>;

// Made-up addresses for use as keys only, since no object lives there. Zero gives the null
// pointer, so null is tested as a key too.
const void* address(int n) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(n) * 16); }

TEST(PointerMapTest, AgreesWithAnOrderedMapThroughRandomInsertsAndErases) {
    // Few distinct keys and many operations: long probe runs, and erases in the middle of them.
    Map map;
    std::map<int, int> model;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, 63);
    for (int step = 0; step < 20000; ++step) {
        const int key = pick(rng) % 40;
        if (pick(rng) % 3 == 0) {
            map.erase(address(key));
            model.erase(key);
        } else {
            bool inserted = false;
            map.findOrInsert(address(key), inserted) = step;
            // Has to come before model[key], which would itself add the key.
            EXPECT_EQ(inserted, model.count(key) == 0);
            model[key] = step;
        }
        ASSERT_EQ(map.size(), model.size());
    }
    for (int key = 0; key < 40; ++key) {
        const int* found = map.find(address(key));
        const auto it = model.find(key);
        ASSERT_EQ(found != nullptr, it != model.end()) << key;
        if (found) {
            EXPECT_EQ(*found, it->second);
        }
    }
}

TEST(PointerMapTest, AnErasedValueIsGoneAndAFreshInsertStartsFromDefault) {
    Map map;
    bool inserted = false;
    map.findOrInsert(address(1), inserted) = 5;
    map.erase(address(1));
    // Erasing an absent key must change nothing.
    map.erase(address(1));
    EXPECT_EQ(map.find(address(1)), nullptr);
    // Would give 5 if the new entry kept the erased value.
    EXPECT_EQ(map.findOrInsert(address(1), inserted), 0);
    EXPECT_TRUE(inserted);
    EXPECT_EQ(map.size(), 1u);
}

}  // namespace
}  // namespace ot::test
