#pragma once
// Whether an object is nothing but zero bytes: what a table kept in zeroed storage
// must be when default-constructed.

#include <algorithm>
#include <cstddef>

template <class T>
bool IsAllZeroBytes(const T& object) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&object);
  return std::all_of(bytes, bytes + sizeof(T), [](unsigned char b) { return b == 0; });
}
