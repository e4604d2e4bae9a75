/*
 * Puts hooks in place of malloc, its relatives and the global operator new and delete; they count
 * requests while counting is on, then pass them to glibc. C calls count only when their return
 * address lies in one of two code ranges, looked up when counting starts, while operator new
 * counts whoever calls it. The switch and the counter are thread-local, so start and stop must run
 * on the thread being measured.
 */
#include "HeapCount.h"

#include <execinfo.h>
#include <link.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

extern "C" {
void* __libc_malloc(size_t size);            // NOLINT(bugprone-reserved-identifier): glibc's own allocator
void* __libc_calloc(size_t n, size_t size);  // NOLINT(bugprone-reserved-identifier)
void* __libc_realloc(void* p, size_t size);  // NOLINT(bugprone-reserved-identifier)
void __libc_free(void* p);                   // NOLINT(bugprone-reserved-identifier)
}

namespace {

thread_local bool counting = false;
thread_local bool tracing = false;
thread_local long count = 0;

struct Range {
    uintptr_t begin = 0, end = 0;
    bool contains(const void* p) const {
        auto a = reinterpret_cast<uintptr_t>(p);
        return a >= begin && a < end;
    }
};
// A range left at zero contains no address, so a library that isn't loaded matches nothing.
Range ours[2];  // the game's library and this program

int findOurs(dl_phdr_info* info, size_t, void*) {
    const char* name = info->dlpi_name;
    int slot = -1;
    if (!name || !*name)
        slot = 1;  // the program itself
    else if (std::strstr(name, "libhoofhaven"))
        slot = 0;
    if (slot < 0) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X)) continue;
        ours[slot] = {info->dlpi_addr + ph.p_vaddr, info->dlpi_addr + ph.p_vaddr + ph.p_memsz};
    }
    return 0;
}

#ifndef HOOFHAVEN_BENCH_NO_HOOKS
thread_local bool inside = false;  // while tracing allocates

void noteOne() {
    ++count;
    // An allocation made while a trace is being printed must not start another trace, or the two
    // would recurse.
    if (!tracing || inside) return;
    inside = true;
    void* frames[12];
    int n = backtrace(frames, 12);
    static const char line[] = "-- allocation\n";
    (void)!write(2, line, sizeof line - 1);
    // Writes straight to the descriptor, where backtrace_symbols would allocate its result; the
    // first two frames belong to the hooks and are left out.
    backtrace_symbols_fd(frames + 2, n - 2, 2);
    inside = false;
}

void noteCall(const void* caller) {
    if (counting && (ours[0].contains(caller) || ours[1].contains(caller))) noteOne();
}

void* allocate(size_t size) {
    if (counting) noteOne();
    // Calling malloc here would count the request twice, since this code lies in the program's own
    // range. Size 0 becomes 1 because new must return a non-null pointer.
    void* p = __libc_malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void* allocateAligned(size_t size, std::align_val_t align) {
    if (counting) noteOne();
    // The size is rounded up to a multiple of the alignment, a power of two: 100 bytes at 64
    // become 163 & ~63 = 128.
    void* p = std::aligned_alloc(static_cast<size_t>(align),
                                 (size + static_cast<size_t>(align) - 1) & ~(static_cast<size_t>(align) - 1));
    if (!p) throw std::bad_alloc();
    return p;
}

#endif

}  // namespace

namespace bench {

void startCountingAllocations(bool trace) {
    // Repeated at each start until the library has been found, so one loaded later is still picked
    // up.
    if (!ours[0].end) dl_iterate_phdr(findOurs, nullptr);
    count = 0;
    tracing = trace;
    counting = true;
}

long stopCountingAllocations() {
    counting = false;
#ifdef HOOFHAVEN_BENCH_NO_HOOKS
    return -1;
#else
    return count;
#endif
}

}  // namespace bench

#ifndef HOOFHAVEN_BENCH_NO_HOOKS
// The hooks. NOLINTBEGIN: they replace the C library's and the standard library's own.
extern "C" void* malloc(size_t size) {
    // Taken here and not in noteCall, where it would be an address in this program and make each
    // call count.
    noteCall(__builtin_return_address(0));
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t n, size_t size) {
    noteCall(__builtin_return_address(0));
    return __libc_calloc(n, size);
}
extern "C" void* realloc(void* p, size_t size) {
    noteCall(__builtin_return_address(0));
    return __libc_realloc(p, size);
}
extern "C" void free(void* p) { __libc_free(p); }

void* operator new(size_t size) { return allocate(size); }
void* operator new[](size_t size) { return allocate(size); }
// Can't go through allocate, whose exception would end the program in a noexcept function; failure
// returns null.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    if (counting) noteOne();
    return __libc_malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    if (counting) noteOne();
    return __libc_malloc(size ? size : 1);
}
void* operator new(size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete[](void* p) noexcept { __libc_free(p); }
void operator delete(void* p, size_t) noexcept { __libc_free(p); }
void operator delete[](void* p, size_t) noexcept { __libc_free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }
// NOLINTEND
#endif
