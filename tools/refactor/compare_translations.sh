#!/usr/bin/env bash
# Translates the same inputs with two builds and says whether anything
# differs: both development texts in both directions, every golden input
# (one text per direction), each plainly, with --rule-counts and with
# --trace. Rule places (file:line) are left out of the comparison, since an
# edit that moves a rule's line changes no output.
#
#   tools/refactor/compare_translations.sh OLD_BIN_DIR NEW_BIN_DIR [DEVSET_DIR]
#
# Each BIN_DIR holds kelvor-translate and its data files (a build's bin/ or a
# copy of it). Exits 1 when any output differs; the differing files are kept
# in the work folder it names.
set -euo pipefail
old="$1"; new="$2"
devset="${3:-$(cd "$(dirname "$0")/../.." && pwd)/../../shared/devset}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
for direction in fi_en en_fi; do
  cat "$root"/tests/golden/"$direction"/*.tsv | grep -v '^#' | cut -f1 | grep . > "$work/golden-$direction.txt"
done
inputs=("fi:$devset/news-fi-original.fi" "en:$devset/news-en-original.en"
        "fi:$devset/news-en-original.fi" "en:$devset/news-fi-original.en"
        "fi:$work/golden-fi_en.txt" "en:$work/golden-en_fi.txt")
differ=0
for input in "${inputs[@]}"; do
  from="${input%%:*}"; file="${input#*:}"
  for mode in plain --rule-counts --trace; do
    name="$(basename "$file")$mode"
    for side in old new; do
      bin="$old"; [ "$side" = new ] && bin="$new"
      flags=(); [ "$mode" != plain ] && flags=("$mode")
      "$bin/kelvor-translate" --from "$from" --data "$bin" "${flags[@]}" < "$file" 2>&1 |
        sed -E 's# [A-Za-z0-9_./-]+\.(cpp|h|inc):[0-9]+##' > "$work/$side-$name"
    done
    if cmp -s "$work/old-$name" "$work/new-$name"; then
      echo "same    $name ($(wc -l < "$work/new-$name") lines)"
    else
      echo "DIFFERS $name (see $work/old-$name, $work/new-$name)"; differ=1
    fi
  done
done
[ "$differ" = 0 ] && rm -rf "$work"
exit "$differ"
