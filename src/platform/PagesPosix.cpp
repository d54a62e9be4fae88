// Pages on POSIX systems: an anonymous private mapping, on huge pages where
// it is large enough.
#include "platform/Pages.h"

#include <sys/mman.h>

namespace sol {

namespace {

// The search's table is read at random: on pages of 2 MiB its lookups miss
// the address cache far less often. Only where a mapping holds such a page
// whole; a kernel without them ignores the advice.
void adviseHugePages([[maybe_unused]] void* p, [[maybe_unused]] std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    constexpr std::size_t hugePage = std::size_t{2} << 20;
    if (bytes >= 2 * hugePage)
        madvise(p, bytes, MADV_HUGEPAGE);
#endif
}

}  // namespace

void* mapPages(std::size_t bytes)
{
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    adviseHugePages(p, bytes);
    return p;
}

void unmapPages(void* pages, std::size_t bytes) { munmap(pages, bytes); }

}  // namespace sol
