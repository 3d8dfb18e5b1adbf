#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

# Builds the Debian package from the build tree (cpack, into a folder of its
# own) and reads it back with dpkg-deb: the control fields, the dependencies
# found by dpkg-shlibdeps, the file list, a stripped program, the Debian
# copyright and changelog files, and the translated desktop files.
#
# Usage: check_package.sh CPACK BUILD_DIR OUTPUT_DIR VERSION
# Every failure prints its reason; the script then ends with status 1.
set -uo pipefail

cpack=${1:?usage: check_package.sh CPACK BUILD_DIR OUTPUT_DIR VERSION}
build=${2:?usage}
out=${3:?usage}
version=${4:?usage}
failures=0

fail() { echo "PACKAGE CHECK FAILED: $*" >&2; failures=$((failures + 1)); }
stop() { echo "PACKAGE CHECK FAILED: $*" >&2; exit 1; }

for tool in dpkg-deb dpkg-shlibdeps file; do
    command -v "$tool" >/dev/null || stop "$tool is not installed (scripts/install-deps installs it)"
done
rm -rf "$out"
mkdir -p "$out" || stop "cannot create $out"
# gzip rather than the package's xz: the same files and fields, in half the
# time for the large program of a sanitizer build.
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip \
    >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; stop "cpack failed"; }
deb=$out/quarrion_${version}_amd64.deb
[ -f "$deb" ] || stop "cpack made no $(basename "$deb"): $(ls "$out")"

# ------------------------------------------------------------ control fields
field() { dpkg-deb -f "$deb" "$1"; }
for expected in Package=quarrion "Version=$version" Architecture=amd64 Section=games Priority=optional; do
    name=${expected%%=*}
    value=$(field "$name")
    [ "$value" = "${expected#*=}" ] || fail "$name is \"$value\", not \"${expected#*=}\""
done
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
# fonts-liberation and qt6-wayland are named by hand; the libraries come from
# dpkg-shlibdeps (a version constraint shows it read the program).
for package in fonts-liberation qt6-wayland 'libqt6widgets6 (>=' 'libqt6multimedia6 (>=' 'libc6 (>='; do
    [[ ", $depends," == *", $package"* ]] || fail "Depends lacks $package: $depends"
done

# Qt's own translations make "Yes", "No" and "Cancel" follow the language.
[[ "$(field Recommends)" == *qt6-translations-l10n* ]] || fail "Recommends lacks qt6-translations-l10n"

# ------------------------------------------------------------------ the files
dpkg-deb -c "$deb" >"$out/contents.txt" || stop "dpkg-deb -c cannot read the package"
app=io.github.quarrion.Quarrion
expected_files=(
    ./usr/games/quarrion
    ./usr/share/applications/$app.desktop
    ./usr/share/doc/quarrion/changelog.gz
    ./usr/share/doc/quarrion/copyright
    ./usr/share/man/man6/quarrion.6.gz
    ./usr/share/metainfo/$app.metainfo.xml
    ./usr/share/quarrion/Level.wav
    ./usr/share/quarrion/Line.wav
    ./usr/share/quarrion/Over.wav
    ./usr/share/quarrion/help.htm
    ./usr/share/quarrion/help_de.htm
    ./usr/share/quarrion/help_fr.htm
    ./usr/share/quarrion/help_es.htm
    ./usr/share/quarrion/quarrion_de.qm
    ./usr/share/quarrion/quarrion_fr.qm
    ./usr/share/quarrion/quarrion_es.qm
)
for size in 16 32 48 64 128 256 512; do
    expected_files+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app.png")
done
expected_files+=("./usr/share/icons/hicolor/scalable/apps/$app.svg")
actual=$(awk '$1 !~ /^d/ { print $6 }' "$out/contents.txt" | sort)
wanted=$(printf '%s\n' "${expected_files[@]}" | sort)
[ "$actual" = "$wanted" ] ||
    fail "the package's files differ from the expected ones:$(diff <(echo "$wanted") <(echo "$actual") | grep '^[<>]' | sed 's/^</ missing/; s/^>/ unexpected/')"
awk '$2 != "root/root" { bad = 1 } END { exit bad }' "$out/contents.txt" || fail "files not owned by root/root"
grep -q '^-rwxr-xr-x .* \./usr/games/quarrion$' "$out/contents.txt" || fail "usr/games/quarrion is not rwxr-xr-x"
awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { bad = 1 } END { exit bad }' "$out/contents.txt" ||
    fail "folders that are not drwxr-xr-x"

# ---------------------------------------------------- what some files hold
extract() { dpkg-deb --fsys-tarfile "$deb" | tar -xO "$1"; }
kind=$(extract ./usr/games/quarrion | file -b -)
[[ "$kind" == ELF*", stripped"* ]] || fail "the program is not a stripped ELF file: $kind"
head=$(extract ./usr/share/doc/quarrion/copyright | head -n 1)
[ "$head" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "the copyright file is not machine-readable: it starts with \"$head\""
head=$(extract ./usr/share/doc/quarrion/changelog.gz | gzip -dc | head -n 1)
[[ "$head" == "quarrion ($version) "* ]] || fail "the changelog starts with \"$head\", not the version $version"
# The desktop entry and the metainfo with their translations merged in.
desktop=$(extract ./usr/share/applications/$app.desktop)
metainfo=$(extract ./usr/share/metainfo/$app.metainfo.xml)
for lang in de fr es; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." <<<"$desktop" || fail "the desktop entry has no $key[$lang]"
    done
    grep -q "<summary xml:lang=\"$lang\">" <<<"$metainfo" || fail "the metainfo has no summary in $lang"
done
extract ./usr/share/man/man6/quarrion.6.gz | gzip -dc | grep -q '^\.TH QUARRION 6 ' || fail "no manual page header"

[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, $(echo "$actual" | wc -l) files, Depends: $depends"
