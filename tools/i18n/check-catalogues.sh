#!/usr/bin/env bash
# check-catalogues.sh TEMPLATE.pot CATALOGUE.po...
# Fails when a text of the template (extracted from the code) has no translation in a catalogue,
# or its translation is empty or marked fuzzy, or a translation's placeholders differ from the
# English ones.
set -euo pipefail
pot=$1
shift
status=0
for po in "$@"; do
    name=$(basename "$po")
    if ! msgcmp "$po" "$pot" 2>"${TMPDIR:-/tmp}/msgcmp.$$"; then
        echo "$name: texts shown to the player without a translation:" >&2
        cat "${TMPDIR:-/tmp}/msgcmp.$$" >&2
        status=1
    fi
    rm -f "${TMPDIR:-/tmp}/msgcmp.$$"
    if ! msgfmt --check --output-file=/dev/null "$po"; then
        echo "$name: the catalogue does not compile cleanly" >&2
        status=1
    fi
    msgfmt --statistics --output-file=/dev/null "$po"
done
[ $status -eq 0 ] && echo "catalogues complete: $*"
exit $status
