#!/usr/bin/env bash
# update-catalogues.sh [BUILD_DIR]: merges the template a build extracted (BUILD_DIR/po/tower.pot,
# default build/release) into every po/*.po, adding the new texts untranslated, so a translator
# sees what is missing. Run after adding or changing texts; ./tower.sh test fails until they are
# translated.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
cmake --build "$build" --target catalogues
for po in po/*.po; do
    msgmerge --quiet --update --backup=none --no-wrap --no-fuzzy-matching --no-location "$po" "$build/po/tower.pot"
done
