#pragma once

#include <memory>
#include <type_traits>

#include "engine/MissingReference.h"
#include "engine/Object.h"

namespace ot {

// The one way to hold another object across calls: reads as empty once its target is freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) handle_ = static_cast<const Object*>(target)->handle();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if (!handle_ || !handle_->target) return nullptr;
        return static_cast<T*>(handle_->target);
    }
    // Dereferencing an empty Ref throws MissingReference instead of touching freed memory.
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool empty() const { return get() == nullptr; }
    void reset() { handle_.reset(); }

    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* checked() const {
        T* target = get();
        if (!target) MissingReference::raise(T::staticClassInfo());
        return target;
    }

    std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace ot
