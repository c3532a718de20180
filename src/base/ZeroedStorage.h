#pragma once
// Storage for large fixed tables whose every default is zero. The block comes from
// calloc, which for a block this large maps fresh pages that the system knows to be
// zero: no constructor writes them, and a page costs memory and time only once it is
// touched. A table that fits the largest board but holds a small one stays small.

#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

struct TFreeZeroed {
  void operator()(void* block) const { std::free(block); }
};

template <class T>
using TZeroed = std::unique_ptr<T, TFreeZeroed>;

// T's lifetime begins with the storage, so T must be trivially copyable and
// destructible, and a default T must be nothing but zero bytes (each table's tests
// check that).
template <class T>
TZeroed<T> MakeZeroed() {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  void* block = std::calloc(1, sizeof(T));
  if (block == nullptr) throw std::bad_alloc();
  return TZeroed<T>(static_cast<T*>(block));
}
