#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "platform/ads/AdTypes.h"

namespace ot {

class FullScreenAd;

// Full-screen ads let go by everyone, kept for the service's next load of their format, and the
// blocks their handles were counted in: a steady stream of loads makes no allocation. An ad comes
// back only when its last handle goes, so a handle still held stays the ad it was, destroyed or not,
// and every weak reference to it (a pending step) expires as if it had been freed.
class AdRecycler : public std::enable_shared_from_this<AdRecycler> {
public:
    AdRecycler();
    ~AdRecycler();
    AdRecycler(const AdRecycler&) = delete;
    AdRecycler& operator=(const AdRecycler&) = delete;

    // When its service ends: the ads kept are freed, and so is any let go later. A kept ad's old handle
    // block refers back here, so keeping ads past the service would keep all of it alive.
    void close();
    // An ad of `format` let go before, or null.
    std::unique_ptr<FullScreenAd> take(AdFormat format);
    // Shares `ad` so that it comes back here when its last handle goes.
    template <class Ad>
    std::shared_ptr<Ad> share(std::unique_ptr<Ad> ad);

private:
    static constexpr std::size_t kBlockBytes = 128;
    // Blocks are made a chunk at a time, so the few a steady stream of loads keeps in use are there
    // from its first loads on.
    static constexpr std::size_t kChunkBlocks = 8;
    union Block {
        Block* next;
        alignas(std::max_align_t) unsigned char bytes[kBlockBytes];
    };

    template <class T>
    struct BlockAllocator {
        using value_type = T;
        std::shared_ptr<AdRecycler> recycler;
        explicit BlockAllocator(std::shared_ptr<AdRecycler> r) : recycler(std::move(r)) {}
        template <class U>
        BlockAllocator(const BlockAllocator<U>& other) : recycler(other.recycler) {}
        T* allocate(std::size_t n) {
            if (n * sizeof(T) <= kBlockBytes && alignof(T) <= alignof(std::max_align_t)) {
                return static_cast<T*>(recycler->takeBlock());
            }
            return static_cast<T*>(::operator new(n * sizeof(T)));
        }
        void deallocate(T* p, std::size_t n) noexcept {
            if (n * sizeof(T) <= kBlockBytes && alignof(T) <= alignof(std::max_align_t)) {
                recycler->giveBlock(p);
            } else {
                ::operator delete(p);
            }
        }
        template <class U>
        bool operator==(const BlockAllocator<U>& other) const {
            return recycler == other.recycler;
        }
    };
    struct GiveBack {
        std::shared_ptr<AdRecycler> recycler;
        void operator()(FullScreenAd* ad) const noexcept { recycler->giveBack(ad); }
    };

    void giveBack(FullScreenAd* ad) noexcept;
    void* takeBlock();
    void giveBlock(void* block) noexcept;

    std::array<std::vector<std::unique_ptr<FullScreenAd>>, kAdFormatCount> spare_;
    std::vector<std::unique_ptr<Block[]>> chunks_;
    Block* freeBlocks_ = nullptr;
    bool closed_ = false;
};

template <class Ad>
std::shared_ptr<Ad> AdRecycler::share(std::unique_ptr<Ad> ad) {
    std::shared_ptr<AdRecycler> self = shared_from_this();
    return std::shared_ptr<Ad>(ad.release(), GiveBack{self}, BlockAllocator<Ad>{self});
}

}  // namespace ot
