#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace ot {

// A list that each reader walks as it stood when the reader began, without copying it: an edit
// made while a reader (or a copy of the list) still holds the items goes to a fresh copy, and only
// then. So invoking a callback list copies nothing unless a callback changes the list.
template <class T>
class CopyOnWriteList {
public:
    using Items = std::vector<T>;

    // What a reader walks; later edits leave it as it is. Never null.
    std::shared_ptr<const Items> read() const {
        if (items_) return items_;
        return std::shared_ptr<const Items>(std::shared_ptr<const Items>(), &kEmpty);
    }

    const Items& items() const { return items_ ? *items_ : kEmpty; }
    std::size_t size() const { return items_ ? items_->size() : 0; }
    bool empty() const { return size() == 0; }

    Items& edit() {
        if (!items_) {
            items_ = std::make_shared<Items>();
        } else if (items_.use_count() > 1) {
            items_ = std::make_shared<Items>(*items_);
        }
        return *items_;
    }

private:
    static inline const Items kEmpty{};
    std::shared_ptr<Items> items_;
};

}  // namespace ot
