#!/usr/bin/env bash
# The help documents the build lays out: each exists, has pages, and carries its language's
# title and chapters as text.
#   help_pdfs_test.sh HELP_DIR
set -euo pipefail
dir="$1"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

check() {
    local pdf="$dir/$1"
    shift
    [ -s "$pdf" ] || { fail "$pdf missing"; return; }
    local pages
    pages="$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')"
    [ "${pages:-0}" -ge 3 ] || fail "$pdf has ${pages:-no} pages"
    local text
    text="$(pdftotext -enc UTF-8 "$pdf" -)"
    for phrase in "$@"; do
        grep -qF -- "$phrase" <<<"$text" || fail "$pdf lacks \"$phrase\""
    done
}

check PLINTH4_HELP.pdf "Sektorwerk – Hilfe" "Das Hauptfenster" "Der Sektoreditor" \
    "Die Kommandozeile" "Hilfedatei nicht gefunden" "~/.plinth.cfg"
check PLINTH4_HELPen.pdf "Sektorwerk – Help" "The main window" "The sector editor" \
    "The command line" "Help file not found" "~/.plinth.cfg"

[ "$failures" -eq 0 ] && echo "help documents complete"
exit $((failures > 0))
