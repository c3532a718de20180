#include "base/LinkCutForest.h"

#include <utility>

void TLinkCutForest::Reset(int count) {
  Nodes.assign(static_cast<std::size_t>(count) + 1, TNode{});
  Ancestors.reserve(Nodes.size());
}

bool TLinkCutForest::IsSplayRoot(int x) const {
  const int p = Nodes[x].Parent;
  return p == 0 || (Nodes[p].Child[0] != x && Nodes[p].Child[1] != x);
}

void TLinkCutForest::PushReversal(int x) {
  TNode& node = Nodes[x];
  if (!node.Reversed) return;
  std::swap(node.Child[0], node.Child[1]);
  for (const int child : node.Child) {
    if (child != 0) Nodes[child].Reversed = !Nodes[child].Reversed;
  }
  node.Reversed = false;
}

void TLinkCutForest::Rotate(int x) {
  const int p = Nodes[x].Parent;
  const int g = Nodes[p].Parent;
  const int side = Nodes[p].Child[1] == x ? 1 : 0;
  if (!IsSplayRoot(p)) Nodes[g].Child[Nodes[g].Child[1] == p ? 1 : 0] = x;
  Nodes[x].Parent = g;
  const int moved = Nodes[x].Child[1 - side];
  Nodes[p].Child[side] = moved;
  if (moved != 0) Nodes[moved].Parent = p;
  Nodes[x].Child[1 - side] = p;
  Nodes[p].Parent = x;
}

void TLinkCutForest::Splay(int x) {
  // Pending reversals above x are settled from the top down before anything turns.
  Ancestors.clear();
  for (int y = x;; y = Nodes[y].Parent) {
    Ancestors.push_back(y);
    if (IsSplayRoot(y)) break;
  }
  for (auto it = Ancestors.rbegin(); it != Ancestors.rend(); ++it) PushReversal(*it);
  while (!IsSplayRoot(x)) {
    const int p = Nodes[x].Parent;
    if (!IsSplayRoot(p)) {
      const int g = Nodes[p].Parent;
      const bool straight = (Nodes[p].Child[0] == x) == (Nodes[g].Child[0] == p);
      Rotate(straight ? p : x);
    }
    Rotate(x);
  }
}

// Makes the path from the tree's root to x one splay tree, with x at its top and
// nothing below x on the path.
void TLinkCutForest::Access(int x) {
  int below = 0;
  for (int y = x; y != 0; y = Nodes[y].Parent) {
    Splay(y);
    Nodes[y].Child[1] = below;
    below = y;
  }
  Splay(x);
}

void TLinkCutForest::MakeRoot(int x) {
  Access(x);
  Nodes[x].Reversed = !Nodes[x].Reversed;
}

int TLinkCutForest::Root(int u) {
  Access(u);
  int x = u;
  PushReversal(x);
  while (Nodes[x].Child[0] != 0) {
    x = Nodes[x].Child[0];
    PushReversal(x);
  }
  // Splaying the root keeps the next search short.
  Splay(x);
  return x;
}

void TLinkCutForest::Link(int u, int v) {
  MakeRoot(u);
  Nodes[u].Parent = v;
}

bool TLinkCutForest::Cut(int u, int v) {
  MakeRoot(u);
  Access(v);
  // With u the root, the edge is there exactly when the path to v is u then v.
  TNode& top = Nodes[v];
  if (top.Child[0] != u) return false;
  PushReversal(u);
  if (Nodes[u].Child[0] != 0 || Nodes[u].Child[1] != 0) return false;
  top.Child[0] = 0;
  Nodes[u].Parent = 0;
  return true;
}
