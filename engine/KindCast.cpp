/*
 * Holds the shared table of cast answers and its writing side, where writers take turns on a
 * mutex.
 */
#include "engine/KindCast.h"

#include <mutex>

namespace bowhold::kind_cast {

Memo::Slot Memo::slots_[Memo::kSlots];

void Memo::Remember(const std::type_info* type, const void* target, ptrdiff_t offset) {
    static std::mutex writing;
    std::lock_guard lock(writing);
    const size_t mask = kSlots - 1;
    for (size_t i = Hash(type, target) & mask, probes = 0; probes < kMaxProbes; i = (i + 1) & mask, ++probes) {
        Slot& s = slots_[i];
        const void* t = s.type.load(std::memory_order_relaxed);
        // Another thread may have stored the same pair between this caller's failed lookup and the
        // lock.
        if (t == type && s.target == target) return;
        if (t) continue;
        s.target = target;
        s.offset = offset;
        // Pairs with the acquire load in Find: a reader that sees the key also sees target and
        // offset.
        s.type.store(type, std::memory_order_release);
        return;
    }
}

}  // namespace bowhold::kind_cast
