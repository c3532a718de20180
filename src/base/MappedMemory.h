#pragma once
// Large blocks that are written in full as soon as they are made: their pages are
// mapped by one call instead of one page fault each as the first write reaches
// them, which for a few megabytes costs more than the writing itself.

#include <cstddef>

// Throws std::bad_alloc when the memory cannot be had.
void* AllocateMapped(std::size_t bytes);
void FreeMapped(void* block, std::size_t bytes);
