// Whole pages straight from the operating system, zero at first, and given
// back whole: the one place the model asks the system for memory.
#pragma once

#include <cstddef>

namespace sol {

// `bytes` of fresh zeroed pages; only the pages touched become resident.
// Large mappings come on huge pages where the system has them. Null when
// the system has none to give.
void* mapPages(std::size_t bytes);

// Gives back what mapPages returned, with the same size.
void unmapPages(void* pages, std::size_t bytes);

}  // namespace sol
