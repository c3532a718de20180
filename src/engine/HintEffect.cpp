/*
 * Sorts hint kinds by whether showing them reveals the painting; any unlisted value counts as
 * revealing nothing.
 */
#include "engine/HintEffect.h"

bool HintTellsAboutPainting(const THint& hint) {
  switch (hint.Kind) {
    case THintKind::Step:
    case THintKind::NoStep:
    case THintKind::Contradicts: return true;
    case THintKind::Complete:
    case THintKind::Refused:
    case THintKind::Undetermined: return false;
  }
  return false;
}
