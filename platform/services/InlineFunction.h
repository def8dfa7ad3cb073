/*
 * Stores a callable in a fixed buffer: the object itself when it fits, otherwise a pointer to a
 * heap copy. The constructor picks a table of three functions for the stored type, and calls,
 * moves and destruction go through that table, so the rest of the class need not know the type. A
 * null table pointer means empty.
 */
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace ot {

template <class Signature, std::size_t InlineBytes>
class InlineFunction;

// A move-only callable that, unlike std::function, keeps a closure of up to InlineBytes inline (a
// weak handle with a step, a Ref with a few plain fields), so handing one to a service makes no
// allocation. A bigger closure still works, from the heap. Built from an empty std::function or null
// pointer, it is empty too.
template <class R, class... Args, std::size_t InlineBytes>
class InlineFunction<R(Args...), InlineBytes> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}
    // The constraint keeps InlineFunction itself out, so a move reaches the move constructor
    // instead of being wrapped.
    template <class F, class Fn = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<Fn, InlineFunction> && std::is_invocable_r_v<R, Fn&, Args...>>>
    InlineFunction(F&& f) {  // implicit, as std::function's
        // An empty source leaves ops_ null. Plain pointers are tested as bool, class types such as
        // std::function by comparison with nullptr.
        if constexpr (std::is_constructible_v<bool, const Fn&> && !std::is_class_v<Fn>) {
            if (!static_cast<bool>(f)) return;
        } else if constexpr (requires(const Fn& g) { g == nullptr; }) {
            if (f == nullptr) return;
        }
        if constexpr (fitsInline<Fn>()) {
            ::new (static_cast<void*>(buffer_)) Fn(std::forward<F>(f));
            ops_ = &inlineOps<Fn>;
        } else {
            *reinterpret_cast<Fn**>(buffer_) = new Fn(std::forward<F>(f));
            ops_ = &heapOps<Fn>;
        }
    }
    InlineFunction(InlineFunction&& other) noexcept { takeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        // Without this test a self-move would destroy the callable it is about to take.
        if (this != &other) {
            reset();
            takeFrom(other);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Needs a stored callable: ops_ is not tested here, so callers check operator bool first.
    R operator()(Args... args) { return ops_->call(buffer_, std::forward<Args>(args)...); }

private:
    struct Ops {
        R (*call)(void*, Args&&...);
        void (*move)(void* from, void* to) noexcept;
        void (*destroy)(void*) noexcept;
    };

    // The move must not throw because takeFrom() is noexcept. With 192 inline bytes, a 200-byte
    // closure goes to the heap.
    template <class Fn>
    static constexpr bool fitsInline() {
        return sizeof(Fn) <= InlineBytes && alignof(Fn) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<Fn>;
    }

    template <class Fn>
    static constexpr Ops inlineOps{
        [](void* p, Args&&... args) -> R { return (*static_cast<Fn*>(p))(std::forward<Args>(args)...); },
        [](void* from, void* to) noexcept {
            ::new (to) Fn(std::move(*static_cast<Fn*>(from)));
            static_cast<Fn*>(from)->~Fn();
        },
        [](void* p) noexcept { static_cast<Fn*>(p)->~Fn(); },
    };
    // A move hands over the pointer alone, so the source must forget it, as takeFrom() does.
    template <class Fn>
    static constexpr Ops heapOps{
        [](void* p, Args&&... args) -> R { return (**static_cast<Fn**>(p))(std::forward<Args>(args)...); },
        [](void* from, void* to) noexcept { *static_cast<Fn**>(to) = *static_cast<Fn**>(from); },
        [](void* p) noexcept { delete *static_cast<Fn**>(p); },
    };

    // Expects this object to be empty, since buffer_ is overwritten without destroying what it
    // held.
    void takeFrom(InlineFunction& other) noexcept {
        if (!other.ops_) return;
        other.ops_->move(other.buffer_, buffer_);
        ops_ = std::exchange(other.ops_, nullptr);
    }
    void reset() noexcept {
        if (const Ops* ops = std::exchange(ops_, nullptr)) ops->destroy(buffer_);
    }

    // Must have room for a pointer, which the heap case stores here.
    alignas(std::max_align_t) unsigned char buffer_[InlineBytes];
    const Ops* ops_ = nullptr;
};

}  // namespace ot
