#pragma once
// KindCast<T>(p): dynamic_cast<T*>(p), remembered per concrete type. The library's dynamic_cast
// compares type names with strcmp at each step up the hierarchy, and the lookups of components
// and behaviours of a kind run thousands of times a frame. The answer for one concrete type never
// changes (the same offset, or none), so it is found once and then read from a small table.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace bowhold {

namespace kind_cast {

// One table for every (concrete type, target) pair met. Lookups take no lock; an answer is
// written whole before its key is published. A full table stops remembering (plain dynamic_cast).
class Memo {
public:
    static constexpr ptrdiff_t kNone = PTRDIFF_MIN;
    // True, with the offset (kNone when the cast fails), when the pair was met before.
    static bool Find(const std::type_info* type, const void* target, ptrdiff_t& offset) {
        const size_t mask = kSlots - 1;
        for (size_t i = Hash(type, target) & mask, probes = 0; probes < kMaxProbes; i = (i + 1) & mask, ++probes) {
            const Slot& s = slots_[i];
            const void* t = s.type.load(std::memory_order_acquire);
            if (!t) return false;
            if (t == type && s.target == target) {
                offset = s.offset;
                return true;
            }
        }
        return false;
    }
    static void Remember(const std::type_info* type, const void* target, ptrdiff_t offset);

private:
    static constexpr size_t kSlots = 4096;
    static constexpr size_t kMaxProbes = 32;
    struct Slot {
        std::atomic<const void*> type{nullptr};
        const void* target = nullptr;
        ptrdiff_t offset = 0;
    };
    static size_t Hash(const void* type, const void* target) {
        const auto a = reinterpret_cast<uintptr_t>(type), b = reinterpret_cast<uintptr_t>(target);
        return static_cast<size_t>(((a >> 4) * 0x9E3779B97F4A7C15ull) ^ (b >> 4));
    }
    static Slot slots_[kSlots];
};

// A distinct address for each cast: the offset found is from the pointer's static type.
template <class T, class From>
inline const char kCast = 0;

}  // namespace kind_cast

template <class T, class From>
T* KindCast(From* p) {
    static_assert(std::is_polymorphic_v<From>);
    using Target = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Target, std::remove_cv_t<From>>) {
        return p;
    } else {
        if (!p) return nullptr;
        const std::type_info* type = &typeid(*p);
        const void* target = &kind_cast::kCast<Target, std::remove_cv_t<From>>;
        ptrdiff_t offset = 0;
        auto* bytes = reinterpret_cast<std::conditional_t<std::is_const_v<From>, const char*, char*>>(p);
        if (kind_cast::Memo::Find(type, target, offset))
            return offset == kind_cast::Memo::kNone ? nullptr : reinterpret_cast<T*>(bytes + offset);
        T* cast = dynamic_cast<T*>(p);
        kind_cast::Memo::Remember(type, target, cast ? reinterpret_cast<decltype(bytes)>(cast) - bytes : kind_cast::Memo::kNone);
        return cast;
    }
}

}  // namespace bowhold
