#!/usr/bin/env bash
# Builds plinth and starts it on the bundled sample images.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/setup.sh"
exec "$root/build/src/plinth" "$root/build/samples"
