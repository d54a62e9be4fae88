// Pages on Windows: address space reserved and committed at once. Committed
// pages count against the commit limit but become resident only when
// touched, and they read as zeros, as an anonymous mapping does elsewhere.
// Large pages would need a privilege that players' accounts do not hold.
#include "platform/Pages.h"

#include <windows.h>

namespace sol {

void* mapPages(std::size_t bytes)
{
    return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

// A release takes the whole reservation; the size must then be zero.
void unmapPages(void* pages, std::size_t) { VirtualFree(pages, 0, MEM_RELEASE); }

}  // namespace sol
