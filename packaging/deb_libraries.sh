#!/usr/bin/env bash
# Builds the Debian packages from a built tree and checks those of the
# libraries for other programs as a developer who installs them gets them:
#   deb_libraries.sh BUILD_DIR VERSION LIBDIR
# - liblumivara-forms0 and libcorvane1 each hold their library under its
#   SONAME, with shlibs naming the package and the ldconfig trigger, and no
#   maintainer scripts; libcorvane-dev holds the headers, the name links,
#   CorvaneGrating, the CMake package, the pkg-config file and the Designer
#   plugin, and depends on both at this version;
# - lintian finds no error or warning in any of the four packages;
# - apt could install the three on this system (its dependencies are
#   there or to be had);
# - installed with dpkg into a scratch root with a database of its own, the
#   example host builds against that root's /usr and shows its controls;
#   purged, they leave nothing behind.
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
libdir=$3
source_dir=$(cd "$(dirname "$0")/.." && pwd)
arch=$(dpkg --print-architecture)

scratch=$(mktemp -d "${TMPDIR:-/tmp}/lumivara-debs.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

if ! cpack --config "$build/CPackConfig.cmake" -B "$scratch/pkg" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack could not build the packages" >&2
  exit 1
fi
deb() { echo "$scratch/pkg/$1_${version}_$arch.deb"; }
toolkit=$(deb liblumivara-forms0)
corvane=$(deb libcorvane1)
dev=$(deb libcorvane-dev)
for f in "$toolkit" "$corvane" "$dev" "$(deb lumivara)"; do
  [ -f "$f" ] || { echo "FAIL: cpack wrote no $(basename "$f")" >&2; exit 1; }
done

# --- contents and control files -----------------------------------------------
# The files (not folders) of a package, sorted.
files() { dpkg-deb -c "$1" | sed -E 's/^([^ ]+ +){5}//; s/ -> .*$//' | grep -v '/$' | sort; }
# The runtime packages hold their library and nothing else.
expect_files() { # expect_files DEB PATH...
  local expected
  expected=$(printf '%s\n' "${@:2}" | sort)
  [ "$(files "$1")" = "$expected" ] || fail "$(basename "$1") holds $(files "$1" | tr '\n' ' ')"
}
expect_files "$toolkit" "./usr/$libdir/liblumivara-forms.so.0" "./usr/$libdir/liblumivara-forms.so.0.1" \
  ./usr/share/doc/liblumivara-forms0/copyright ./usr/share/doc/liblumivara-forms0/changelog.gz
expect_files "$corvane" "./usr/$libdir/libcorvane.so.1" "./usr/$libdir/libcorvane.so.1.0" \
  ./usr/share/doc/libcorvane1/copyright ./usr/share/doc/libcorvane1/changelog.gz
dev_files=$(files "$dev")
for path in ./usr/include/corvane/corvane.h ./usr/include/corvane/corvanegrating.h ./usr/include/forms/forms.h \
  "./usr/$libdir/libcorvane.so" "./usr/$libdir/liblumivara-forms.so" "./usr/$libdir/libcorvanegrating.a" \
  "./usr/$libdir/cmake/Corvane/CorvaneConfig.cmake" "./usr/$libdir/pkgconfig/corvane.pc" \
  "./usr/$libdir/qt6/plugins/designer/libcorvanedesigner.so" ./usr/share/doc/libcorvane-dev/copyright; do
  grep -qxF -- "$path" <<<"$dev_files" || fail "libcorvane-dev lacks $path"
done
# Of the libraries, the development package holds only the name links.
if grep -E '\.so\.[0-9]' <<<"$dev_files"; then fail "libcorvane-dev holds a versioned library"; fi

check_control() { # check_control DEB SHLIBS_LINE
  local control=$scratch/control-$(basename "$1")
  dpkg-deb -e "$1" "$control"
  [ "$(cat "$control/shlibs")" = "$2" ] || fail "$(basename "$1"): shlibs is '$(cat "$control/shlibs")', not '$2'"
  [ "$(cat "$control/triggers")" = "activate-noawait ldconfig" ] || fail "$(basename "$1") does not activate ldconfig"
  for script in preinst postinst prerm postrm; do
    if [ -e "$control/$script" ]; then fail "$(basename "$1") has a $script"; fi
  done
}
check_control "$toolkit" "liblumivara-forms 0 liblumivara-forms0 (= $version)"
check_control "$corvane" "libcorvane 1 libcorvane1 (= $version)"
depends=$(dpkg-deb -f "$dev" Depends)
for p in "liblumivara-forms0 (= $version)" "libcorvane1 (= $version)" qt6-base-dev; do
  grep -qF -- "$p" <<<"$depends" || fail "libcorvane-dev does not depend on $p: $depends"
done
grep -qF -- "liblumivara-forms0 (= $version)" <<<"$(dpkg-deb -f "$corvane" Depends)" \
  || fail "libcorvane1 does not depend on liblumivara-forms0"
[ $failures -eq 0 ] && pass "contents, shlibs, triggers and dependencies"

if lintian --fail-on error,warning "$scratch"/pkg/*.deb >"$scratch/lintian" 2>&1; then
  pass "lintian: no error or warning in $(ls "$scratch"/pkg/*.deb | wc -l) packages"
else
  cat "$scratch/lintian"
  fail "lintian reports errors or warnings"
fi

# --- installable here ------------------------------------------------------------
if apt-get install --simulate -qq "$toolkit" "$corvane" "$dev" >"$scratch/apt.log" 2>&1; then
  pass "apt could install the three packages"
else
  cat "$scratch/apt.log"
  fail "apt could not install the three packages"
fi

# --- installed into a scratch root, used, purged ------------------------------------
# dpkg with a database of its own; the packages' dependencies are this
# system's, outside the root, hence --force-depends.
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
find "$root" | sort >"$scratch/before"
in_root() { dpkg --root="$root" --log="$scratch/dpkg.log" --force-script-chrootless --force-depends "$@"; }
if in_root -i "$toolkit" "$corvane" "$dev" >"$scratch/dpkg.out" 2>&1 \
   && [ "$(in_root -l 'lib*' | grep -c '^ii')" -eq 3 ]; then
  pass "dpkg installs the three packages"
else
  cat "$scratch/dpkg.out"
  fail "dpkg could not install the three packages"
fi

# The example host, built against what the packages installed.
example=$scratch/example
if env -u CMAKE_PREFIX_PATH -u LD_LIBRARY_PATH cmake -S "$source_dir/examples/gratinghost" -B "$example" \
     -DCMAKE_PREFIX_PATH="$root/usr" >"$scratch/example.log" 2>&1 \
   && cmake --build "$example" >>"$scratch/example.log" 2>&1 \
   && grep -qxF "Corvane_DIR:PATH=$root/usr/$libdir/cmake/Corvane" "$example/CMakeCache.txt"; then
  if (cd "$scratch" && env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen timeout 60 "$example/gratinghost" \
        --grab "$scratch/window.png") >"$scratch/run.log" 2>&1 \
     && ! grep -q "gratinghost:" "$scratch/run.log" && [ -s "$scratch/window.png" ]; then
    pass "the example host builds against the installed packages and shows its controls"
  else
    cat "$scratch/run.log"
    fail "the example host built against the packages does not show its controls"
  fi
else
  cat "$scratch/example.log"
  fail "the example host does not build against the installed packages"
fi

if in_root --purge libcorvane-dev libcorvane1 liblumivara-forms0 >"$scratch/dpkg.out" 2>&1; then
  # What is left is dpkg's own database.
  left=$(comm -13 "$scratch/before" <(find "$root" | sort) | grep -v "^$root/var/lib/dpkg/" || true)
  if [ -z "$left" ]; then
    pass "purging the three packages leaves nothing behind"
  else
    fail "purging left behind: $left"
  fi
else
  cat "$scratch/dpkg.out"
  fail "dpkg could not purge the packages"
fi

if [ $failures -gt 0 ]; then
  echo "deb_libraries: $failures check(s) failed" >&2
  exit 1
fi
echo "deb_libraries: all checks passed"
