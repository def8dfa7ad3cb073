#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ot {

// A map keyed by an address, in one flat array (open addressing, linear probing, backward-shift
// erase). It only grows, so a steady pattern of inserts and erases allocates nothing.
template <class V>
class PointerMap {
public:
    using Key = const void*;

    V* find(Key key) {
        const std::size_t at = locate(key);
        return at == kNone ? nullptr : &buckets_[at].value;
    }
    const V* find(Key key) const { return const_cast<PointerMap*>(this)->find(key); }

    // The value under `key`, default-made when it was not there; `inserted` tells which.
    V& findOrInsert(Key key, bool& inserted) {
        if ((size_ + 1) * 2 > buckets_.size()) grow();
        std::size_t at = home(key);
        while (buckets_[at].used) {
            if (buckets_[at].key == key) {
                inserted = false;
                return buckets_[at].value;
            }
            at = (at + 1) & mask();
        }
        buckets_[at].used = true;
        buckets_[at].key = key;
        ++size_;
        inserted = true;
        return buckets_[at].value;
    }

    void erase(Key key) {
        std::size_t hole = locate(key);
        if (hole == kNone) return;
        // Pull later entries of the probe run back into the hole, so lookups never need tombstones.
        for (std::size_t next = (hole + 1) & mask(); buckets_[next].used; next = (next + 1) & mask()) {
            const std::size_t want = home(buckets_[next].key);
            const bool canMove = ((next - want) & mask()) >= ((next - hole) & mask());
            if (!canMove) continue;
            buckets_[hole].key = buckets_[next].key;
            buckets_[hole].value = std::move(buckets_[next].value);
            hole = next;
        }
        buckets_[hole].used = false;
        buckets_[hole].value = V{};
        --size_;
    }

    std::size_t size() const { return size_; }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    struct Bucket {
        Key key = nullptr;
        V value{};
        bool used = false;
    };

    std::size_t mask() const { return buckets_.size() - 1; }

    std::size_t home(Key key) const {
        const std::uint64_t h =
            static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 32 ^ h) & mask();
    }

    std::size_t locate(Key key) const {
        if (size_ == 0) return kNone;
        for (std::size_t at = home(key); buckets_[at].used; at = (at + 1) & mask()) {
            if (buckets_[at].key == key) return at;
        }
        return kNone;
    }

    void grow() {
        std::vector<Bucket> old = std::move(buckets_);
        buckets_ = std::vector<Bucket>(std::max<std::size_t>(16, old.size() * 2));
        size_ = 0;
        for (Bucket& b : old) {
            if (!b.used) continue;
            bool inserted = false;
            findOrInsert(b.key, inserted) = std::move(b.value);
        }
    }

    std::vector<Bucket> buckets_;
    std::size_t size_ = 0;
};

}  // namespace ot
