// Pages on POSIX systems: an anonymous private mapping.
#include "platform/Pages.h"

#include <sys/mman.h>

namespace sol {

void* mapPages(std::size_t bytes)
{
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

void unmapPages(void* pages, std::size_t bytes) { munmap(pages, bytes); }

}  // namespace sol
