#pragma once
// A forest whose trees change by joining and splitting, answering which tree a
// vertex is in, each in logarithmic time amortised over a run of calls (link-cut
// trees: every tree is split into paths, each path kept in a splay tree ordered
// from the tree's root down).

#include <array>
#include <vector>

class TLinkCutForest {
 public:
  // Vertices 1 ... count, each a tree of its own.
  void Reset(int count);
  // The root of u's tree; two vertices are in one tree exactly when their roots
  // are equal. Joins and splits may change which vertex is the root; other calls do not.
  int Root(int u);
  bool Connected(int u, int v) { return Root(u) == Root(v); }
  // Joins the trees of u and v by the edge u–v; they must be in different trees.
  void Link(int u, int v);
  // Takes out the edge u–v; false, changing nothing, when there is none.
  bool Cut(int u, int v);

 private:
  struct TNode {
    int Parent = 0;  // splay parent, or for a splay root the path's parent in the tree
    std::array<int, 2> Child{};
    bool Reversed = false;
  };

  bool IsSplayRoot(int x) const;
  void PushReversal(int x);
  void Rotate(int x);
  void Splay(int x);
  void Access(int x);
  void MakeRoot(int x);

  std::vector<TNode> Nodes;  // index 0 is no vertex
  std::vector<int> Ancestors;  // work list of Splay
};
