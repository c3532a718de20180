#pragma once
// Sets of the numbers 0 ... count - 1, joined pair by pair (union-find with path
// halving), for ring tests that join cells or rooms and never take a join back. The
// solver keeps its own groups without path compression, as it undoes its joins.

#include <cstdint>
#include <numeric>
#include <vector>

class TDisjointSets {
 public:
  explicit TDisjointSets(int count) : Parent(static_cast<std::size_t>(count)) { Reset(); }

  // Every number in a set of its own again.
  void Reset() { std::iota(Parent.begin(), Parent.end(), 0); }

  int Find(int x) {
    while (Parent[x] != x) x = Parent[x] = Parent[Parent[x]];
    return x;
  }

  // Joins the sets of a and b; false when they were one set already.
  bool Join(int a, int b) {
    const int rootA = Find(a);
    const int rootB = Find(b);
    if (rootA == rootB) return false;
    Parent[rootA] = rootB;
    return true;
  }

 private:
  std::vector<int32_t> Parent;
};
