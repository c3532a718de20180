#!/usr/bin/env bash
# The catalogues of translations (translations/perolanth_*.ts) against the code.
#   scripts/translations.sh update   brings every catalogue up to date with the texts the
#                                    code marks for translation (lupdate), for a translator
#   scripts/translations.sh [check]  fails when a catalogue is not up to date or holds a
#                                    text left untranslated; lists the source files whose
#                                    texts are not marked for translation yet
# The code's texts are Japanese: the Japanese catalogue holds plural forms only, every
# other language every text.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-check}
lupdate="$(qtpaths6 --query QT_HOST_BINS)/lupdate"

# One catalogue from the sources, written to the given file.
extract() {
  local catalogue=$1 output=$2
  local options=(-silent -no-obsolete -locations none -source-language ja)
  [[ $(basename "$catalogue") == *_ja.ts ]] && options+=(-pluralonly)
  [ "$output" = "$catalogue" ] || cp "$catalogue" "$output"
  "$lupdate" "${options[@]}" src -ts "$output" >/dev/null
}

case $mode in
  update)
    for catalogue in translations/perolanth_*.ts; do extract "$catalogue" "$catalogue"; done
    exit 0 ;;
  check) ;;
  *) echo "usage: $0 [update|check]" >&2; exit 2 ;;
esac

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
for catalogue in translations/perolanth_*.ts; do
  fresh=$scratch/$(basename "$catalogue")
  extract "$catalogue" "$fresh"
  if ! cmp -s "$catalogue" "$fresh"; then
    echo "$catalogue is not up to date with the code (scripts/translations.sh update):"
    diff -u "$catalogue" "$fresh" | sed -n '3,40p'
    failed=1
  fi
  # Each message left without a translation, by its source text.
  untranslated=$(perl -0777 -ne 'while (/<message[^>]*>(.*?)<\/message>/sg) { my $m = $1;
      print "  $1\n" if $m =~ /<translation type="unfinished"/ && $m =~ /<source>(.*?)<\/source>/s }' "$fresh")
  if [ -n "$untranslated" ]; then
    echo "$catalogue leaves $(grep -c . <<<"$untranslated") texts untranslated:"
    echo "$untranslated"
    failed=1
  fi
done

# A Japanese literal outside the parentheses of a call that hands it to the
# translation, on a line not marked as saying the same in every language.
unwrapped=$(perl -CSD -ne '
  BEGIN { $depth = 0 }
  (my $code = $_) =~ s{^\s*//.*}{};
  my $literal = $code =~ /"[^"\n]*[\p{Han}\p{Hiragana}\p{Katakana}][^"\n]*"/;
  my $marked = $code =~ /\b(?:tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP)\s*\(/;
  if ($literal && !$marked && $depth == 0 && $code !~ m{//.*every language}) { print "$ARGV\n"; close ARGV; next }
  if ($marked || $depth > 0) {
    (my $bare = $code) =~ s/"(?:[^"\\]|\\.)*"//g;
    $depth += () = $bare =~ /\(/g;
    $depth -= () = $bare =~ /\)/g;
    $depth = 0 if $depth < 0;
  }
  if (eof) { close ARGV; $depth = 0 }' $(find src -name '*.cpp' -o -name '*.h' | sort) | uniq)
if [ -n "$unwrapped" ]; then
  echo "Files with texts not marked for translation yet ($(grep -c . <<<"$unwrapped")):"
  sed 's/^/  /' <<<"$unwrapped"
fi
exit $failed
