#!/usr/bin/env bash
# Builds the Debian package: a release build in build-deb/, installed under /usr (the help
# documents under /opt/plinth/doc), packed by CPack. The run-time dependencies come from
# dpkg-shlibdeps. Prints the path of the .deb.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-deb"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)

deb="$(ls -t "$build"/plinth_*.deb | head -n 1)"
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'
dpkg-deb --contents "$deb" | awk '{ print $NF }' | grep -v '/$'
echo "$deb"
