#include "platform/ads/AdRecycler.h"

#include "platform/ads/FullScreenAd.h"

namespace ot {

AdRecycler::AdRecycler() = default;
AdRecycler::~AdRecycler() = default;

void AdRecycler::close() {
    closed_ = true;
    // Moved out first: freeing an ad gives its old handle block back here.
    auto spare = std::move(spare_);
    for (auto& ads : spare) ads.clear();
}

std::unique_ptr<FullScreenAd> AdRecycler::take(AdFormat format) {
    auto& spare = spare_[static_cast<std::size_t>(format)];
    if (spare.empty()) return nullptr;
    std::unique_ptr<FullScreenAd> ad = std::move(spare.back());
    spare.pop_back();
    return ad;
}

void AdRecycler::giveBack(FullScreenAd* ad) noexcept {
    std::unique_ptr<FullScreenAd> owned(ad);
    // What an ad's own destruction would have released goes now: its handlers and a reward not granted.
    owned->release();
    if (closed_) return;
    auto& spare = spare_[static_cast<std::size_t>(owned->format())];
    try {
        spare.push_back(std::move(owned));
    } catch (...) {
        // No room to keep it: it is simply freed.
    }
}

void* AdRecycler::takeBlock() {
    if (!freeBlocks_) {
        chunks_.push_back(std::make_unique<Block[]>(kChunkBlocks));
        for (std::size_t i = 0; i < kChunkBlocks; ++i) giveBlock(&chunks_.back()[i]);
    }
    Block* block = freeBlocks_;
    freeBlocks_ = block->next;
    return block;
}

void AdRecycler::giveBlock(void* block) noexcept {
    Block* given = static_cast<Block*>(block);
    given->next = freeBlocks_;
    freeBlocks_ = given;
}

}  // namespace ot
