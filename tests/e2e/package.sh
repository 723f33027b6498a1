#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root, checks its control fields, desktop
# entry, icons and metainfo, and starts the unpacked program in a real X window.
#   package.sh CPACK_CONFIG PROBE OUTPUT_DIR
set -euo pipefail
config=$1 probe=$2 out=$3
scenario=package
# shellcheck source-path=SCRIPTDIR source=lib.sh
. "$(dirname "$0")/lib.sh"
x11_require cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli

rm -rf "$out/cpack" "$out/root"
mkdir -p "$out/cpack"
cpack --config "$config" -G DEB -B "$out/cpack" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; e2e_fail "cpack failed"; }
debs=("$out"/cpack/fillora_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  e2e_fail "cpack made no single fillora_*.deb in $out/cpack"
fi
deb=${debs[0]}

# Control fields: the library dependencies come from dpkg-shlibdeps, with versions.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = fillora ] || e2e_fail "the package is named '$(field Package)'"
depends=$(field Depends)
for dependency in "libqt6widgets6 (>=" "libqt6gui6 (>=" "libqt6core6 (>=" "libc6 (>=" \
  qt6-qpa-plugins; do
  case $depends in
  *"$dependency"*) ;;
  *) e2e_fail "Depends lacks '$dependency': $depends" ;;
  esac
done

# The installed tree.
root="$out/root"
dpkg -x "$deb" "$root"
desktop="$root/usr/share/applications/fillora.desktop"
metainfo="$root/usr/share/metainfo/io.github.fillora.Fillora.metainfo.xml"
svg="$root/usr/share/icons/hicolor/scalable/apps/fillora.svg"
png="$root/usr/share/icons/hicolor/48x48/apps/fillora.png"
for file in "$root/usr/bin/fillora" "$desktop" "$metainfo" "$svg" "$png" \
  "$root/usr/share/doc/fillora/copyright"; do
  [ -f "$file" ] || e2e_fail "the package has no ${file#"$root"}"
done
[ -x "$root/usr/bin/fillora" ] || e2e_fail "/usr/bin/fillora is not executable"
# The lessons, as files beside the program's own copies.
examples=("$root"/usr/share/fillora/examples/*.svg)
[ ${#examples[@]} -ge 10 ] && [ -f "${examples[0]}" ] ||
  e2e_fail "the package has ${#examples[@]} lessons in /usr/share/fillora/examples"
icon_size=$("$probe" size "$png")
[ "$icon_size" = 48x48 ] || e2e_fail "the PNG icon is $icon_size, not 48x48"

# The desktop entry: valid, in the menus the program belongs to, naming what the package installs.
# Hints (such as "more than one main category") are not faults.
if ! desktop-file-validate "$desktop" >"$out/desktop-file-validate.log" 2>&1 ||
  grep -E 'error:|warning:' "$out/desktop-file-validate.log" >&2; then
  cat "$out/desktop-file-validate.log" >&2
  e2e_fail "desktop-file-validate rejects the desktop entry"
fi
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = "fillora %f" ] || e2e_fail "the desktop entry runs '$(entry Exec)'"
case ";$(entry MimeType)" in
*";image/svg+xml;"*) ;;
*) e2e_fail "the desktop entry does not open SVG: MimeType=$(entry MimeType)" ;;
esac
[ "$(entry Icon)" = fillora ] || e2e_fail "the desktop entry shows icon '$(entry Icon)'"
for category in Education Graphics; do
  case ";$(entry Categories)" in
  *";$category;"*) ;;
  *) e2e_fail "the desktop entry is not in $category: Categories=$(entry Categories)" ;;
  esac
done

# The metainfo: valid without the network, launching this desktop entry, with this version.
appstreamcli validate --no-net "$metainfo" >"$out/appstreamcli.log" 2>&1 ||
  { cat "$out/appstreamcli.log" >&2; e2e_fail "appstreamcli rejects the metainfo"; }
grep -q '<launchable type="desktop-id">fillora.desktop</launchable>' "$metainfo" ||
  e2e_fail "the metainfo does not launch fillora.desktop"
version=$(field Version)
grep -q "<release version=\"$version\"" "$metainfo" ||
  e2e_fail "the metainfo has no release $version, the package's version"

# The unpacked program starts and shows its window with the empty drawing area.
e2e_start "$root/usr/bin/fillora"
window_size=$("$probe" size "$out/start.png")
[ "$window_size" = 742x523 ] || e2e_fail "the window is $window_size, not 742x523 ($out/start.png)"
e2e_check started expect 305 250 "$infobk" 712 440 808080
echo "package: $(basename "$deb") builds, unpacks, validates and starts ($out)"
