/*
 * Thin wrappers over mmap and munmap; a failed mapping throws std::bad_alloc.
 */
#include "base/MappedMemory.h"

#include <sys/mman.h>

#include <new>

void* AllocateMapped(std::size_t bytes) {
  void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
  return block;
}

// munmap frees only the given range; a null block is skipped.
void FreeMapped(void* block, std::size_t bytes) {
  if (block != nullptr) munmap(block, bytes);
}
