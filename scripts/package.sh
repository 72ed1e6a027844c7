#!/usr/bin/env bash
# Builds the Debian package: a build in build-deb/ (stripped when packed), installed under
# /usr (the help documents under /opt/plinth/doc), packed by CPack. The run-time dependencies
# come from dpkg-shlibdeps. Prints the package's control fields, its files and its path.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-deb"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)

deb="$(ls -t "$build"/plinth_*.deb | head -n 1)"
dpkg-deb --field "$deb"
dpkg-deb --contents "$deb" | awk '{ print $NF }' | grep -v '/$'
echo "$deb"
