#!/usr/bin/env bash
# Installs a built package with dpkg (as root), runs what it installed, removes it
# again and checks that nothing it installed is left behind.
# Usage: package-install-test.sh build-deb/perolanth_VERSION_ARCH.deb
set -euo pipefail
package=$1
name=$(dpkg-deb -f "$package" Package)
version=$(dpkg-deb -f "$package" Version)

if dpkg -s "$name" >/dev/null 2>&1; then dpkg --purge "$name" >/dev/null; fi
# The package's files and folders, and which of the folders were there before it.
mapfile -t shipped < <(dpkg-deb --fsys-tarfile "$package" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^/*$')
present_before=()
for path in "${shipped[@]}"; do
  if [ -e "$path" ]; then present_before+=("$path"); fi
done

dpkg -i "$package" >/dev/null
for program in /usr/games/perolanth /usr/bin/perolanth-solve /usr/bin/perolanth-generate; do
  answer=$("$program" --version)
  if [ "$answer" != "$(basename "$program") $version" ]; then
    echo "$program --version said \"$answer\", not $version"
    exit 1
  fi
done
problems=(/usr/share/perolanth/sample.txt)
if [ -d /usr/share/perolanth/collection ]; then problems=(/usr/share/perolanth/collection/*.txt); fi
perolanth-solve "${problems[@]}"
# Still running after a second is a started program. It opens no file: opening one
# writes the record book beside it.
status=0
runtime=$(mktemp -d)
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime timeout 1 /usr/games/perolanth || status=$?
rm -rf "$runtime"
if [ "$status" -ne 124 ]; then
  echo "the installed perolanth ended with status $status within a second"
  exit 1
fi

dpkg --purge "$name" >/dev/null
left=()
for path in "${shipped[@]}"; do
  if [ -e "$path" ] && [[ ! " ${present_before[*]} " == *" $path "* ]]; then left+=("$path"); fi
done
if [ ${#left[@]} -gt 0 ]; then
  printf 'left behind after removing %s:\n' "$name"
  printf '  %s\n' "${left[@]}"
  exit 1
fi
echo "$name $version: installed, ran and removed without a trace (${#shipped[@]} paths)"
