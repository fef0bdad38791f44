#!/usr/bin/env bash
# Checks the Debian package cpack made: its name and dependencies, the files
# it holds, and scribant-gen run from the tree dpkg -x unpacks, where the
# program must find its data beside itself through the link in usr/bin, as
# an installed one does.
# Usage: check-deb.sh DIR VERSION SOURCE_DIR
set -euo pipefail
dir=$1 version=$2 source=$3
deb=$dir/scribant_${version}_$(dpkg --print-architecture).deb
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$deb" ] || fail "no $deb"

# Declared dependencies, and some that dpkg-shlibdeps reads from the programs.
depends=$(dpkg-deb -f "$deb" Depends)
for package in tdsodbc unixodbc libgit2-1.5 fonts-arphic-uming libqt6svg6 qt6-qpa-plugins libqt6widgets6 libodbc2 libc6; do
  [[ ", $depends," =~ ", $package"[\ ,] ]] || fail "Depends lacks $package: $depends"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
cd "$root"
for file in \
  usr/lib/scribant/scribant usr/lib/scribant/scribant-gen \
  usr/share/applications/org.scribant.Scribant.desktop \
  usr/share/metainfo/org.scribant.Scribant.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/scribant.svg \
  usr/share/man/man1/scribant.1.gz usr/share/man/man1/scribant-gen.1.gz \
  usr/share/bash-completion/completions/scribant-gen \
  usr/share/doc/scribant/copyright usr/share/doc/scribant/changelog.gz; do
  [ -f "$file" ] || fail "the package lacks /$file"
done
# The links in usr/bin are relative, so they hold wherever the tree lies.
for program in scribant scribant-gen; do
  link=$(readlink "usr/bin/$program") || fail "/usr/bin/$program is no link"
  [[ $link == ../lib/scribant/$program ]] || fail "/usr/bin/$program points to $link"
done
# The data directory is the source's, file for file.
diff -r --exclude=CMakeLists.txt "$source/data" usr/lib/scribant/data || fail "the data differ from data/"
gzip -t usr/share/man/man1/*.gz usr/share/doc/scribant/changelog.gz
# The changelog's newest entry and the metadata's newest release are this version.
zcat usr/share/doc/scribant/changelog.gz | head -1 | grep -qF "scribant ($version)" ||
  fail "the changelog's newest entry is not $version"
grep -qF "<release version=\"$version\"" usr/share/metainfo/org.scribant.Scribant.metainfo.xml ||
  fail "the metadata's releases lack $version"

# scribant-gen runs from the unpacked tree on the templates beside it: the
# user's data directory is empty, and a marked template shows where it read.
mkdir home out
gen() { HOME=$root/home XDG_DATA_HOME= usr/bin/scribant-gen "$@"; }
[ "$(gen --version)" = "scribant-gen $version" ] || fail "scribant-gen --version printed: $(gen --version)"
echo "{ unpacked }" >>usr/lib/scribant/data/SBTemplates/Project1.dpr
gen --table Staff --columns ID:int,Name:varchar,Pay:float --out out
grep -q "{ unpacked }" out/Project1.dpr || fail "scribant-gen did not read the templates beside it"
grep -q "function UpdateStaff(" out/Unit1.pas || fail "Unit1.pas lacks the Staff methods"
grep -q "edtName" out/Unit1.dfm || fail "Unit1.dfm lacks the column's edit"
echo "the package holds and runs what it should"
