#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "base/LinkCutForest.h"

namespace {

// Connectivity by walking an explicit edge list, the forest's reference.
bool WalkConnects(const std::set<std::pair<int, int>>& edges, int count, int from, int to) {
  std::vector<bool> seen(count + 1, false);
  std::vector<int> stack{from};
  seen[from] = true;
  while (!stack.empty()) {
    const int here = stack.back();
    stack.pop_back();
    if (here == to) return true;
    for (const auto& [a, b] : edges) {
      for (const int next : {here == a ? b : 0, here == b ? a : 0}) {
        if (next != 0 && !seen[next]) {
          seen[next] = true;
          stack.push_back(next);
        }
      }
    }
  }
  return false;
}

// Random joins and splits of a forest of 40 vertices; after each, every answer
// agrees with a walk over the edges, and cutting an edge that is not there changes nothing.
TEST(LinkCutForest, AgreesWithAWalkThroughRandomJoinsAndSplits) {
  constexpr int Count = 40;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> vertex(1, Count);
  TLinkCutForest forest;
  forest.Reset(Count);
  std::set<std::pair<int, int>> edges;
  for (int step = 0; step < 4000; ++step) {
    SCOPED_TRACE(step);
    const int u = vertex(random);
    const int v = vertex(random);
    if (u == v) continue;
    const bool joined = WalkConnects(edges, Count, u, v);
    ASSERT_EQ(forest.Connected(u, v), joined);
    const std::pair<int, int> edge{std::min(u, v), std::max(u, v)};
    if (!joined) {
      forest.Link(u, v);
      edges.insert(edge);
    } else if (edges.count(edge) != 0) {
      ASSERT_TRUE(forest.Cut(v, u));
      edges.erase(edge);
      ASSERT_FALSE(forest.Connected(u, v));
    } else {
      ASSERT_FALSE(forest.Cut(u, v));
      ASSERT_TRUE(forest.Connected(u, v));
    }
  }
  for (int u = 1; u <= Count; ++u) {
    for (int v = 1; v <= Count; ++v) EXPECT_EQ(forest.Connected(u, v), WalkConnects(edges, Count, u, v));
  }
}

}  // namespace
