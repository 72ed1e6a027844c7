#!/usr/bin/env bash
# Builds plinth and starts it on the bundled sample images; installs only what the program
# needs (the tests are built when GoogleTest happens to be there).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/setup.sh"
exec "$root/build/src/plinth" "$root/build/samples"
