#!/usr/bin/env bash
# compare_outputs.sh OLD_BIN NEW_BIN [OUT_DIR]
#
# Checks that two builds of the harness translate alike: both development
# texts and every golden input (output, unknown words, --rule-counts and
# --trace), the golden inputs of a
# direction run as one text with one input per line. Each golden input run
# alone is what the golden tests check (`kelvor_golden_tests`): run them too.
# Source places (file:line) are cut from the rule counts and the trace, since
# a rewrite moves lines. Each binary reads the data files in its own folder.
#
# Writes OUT_DIR/old and OUT_DIR/new (default: a temporary folder, kept when
# they differ), prints a summary and `diff` of what differs, and exits 0 only
# when everything is identical.
#   DEVSET=/work/shared/devset
set -euo pipefail
old_bin=$(realpath "${1:?OLD_BIN}"); new_bin=$(realpath "${2:?NEW_BIN}")
out=${3:-$(mktemp -d)}
root=$(cd "$(dirname "$0")/../.." && pwd)
devset=${DEVSET:-/work/shared/devset}
mkdir -p "$out"

# Cuts source places: "path/file.cpp:123" and the registry's "place" column.
strip_places() {
  if [ -n "${TRACE_RULES_ONLY:-}" ]; then
    { grep -v '^  \+\[' || true; } | sed -E 's#[A-Za-z0-9_./-]+\.(cpp|h|inc):[0-9]+#PLACE#g'
  else
    sed -E 's#[A-Za-z0-9_./-]+\.(cpp|h|inc):[0-9]+#PLACE#g'
  fi
}

run_one() { # bin dir direction input-file name [more options]
  local bin=$1 dir=$2 from=$3 input=$4 name=$5; shift 5
  "$bin" --from "$from" --data "$(dirname "$bin")" --unknown --rule-counts "$@" < "$input" \
    > "$dir/$name.out" 2> "$dir/$name.err.raw" || echo "exit $?" >> "$dir/$name.out"
  strip_places < "$dir/$name.err.raw" > "$dir/$name.err"; rm -f "$dir/$name.err.raw"
}

# The golden inputs, one per line: direction<TAB>file:line<TAB>input.
inputs="$out/golden-inputs.tsv"
: > "$inputs"
for d in fi_en en_fi; do
  from=${d%%_*}
  for f in "$root"/tests/golden/$d/*.tsv; do
    awk -F'\t' -v from="$from" -v name="$d/$(basename "$f")" \
      '!/^#/ && NF >= 2 { printf "%s\t%s:%d\t%s\n", from, name, NR, $1 }' "$f" >> "$inputs"
  done
done
# The golden inputs of each direction as one text, one input per line (the
# golden tests run each alone and check its output; this run adds the trace
# and the rule counts of all of them in one start of the program).
for from in fi en; do
  awk -F'\t' -v from="$from" '$1 == from { print $3 }' "$inputs" > "$out/golden-$from.txt"
  awk -F'\t' -v from="$from" '$1 == from { print $2 "\t" $3 }' "$inputs" > "$out/golden-$from.places"
done

for side in old new; do
  bin=$old_bin; [ "$side" = new ] && bin=$new_bin
  dir="$out/$side"; rm -rf "$dir"; mkdir -p "$dir"
  run_one "$bin" "$dir" fi "$devset/news-fi-original.fi" devset-fi --trace &
  run_one "$bin" "$dir" en "$devset/news-en-original.en" devset-en --trace &
  run_one "$bin" "$dir" fi "$out/golden-fi.txt" golden-fi --trace &
  run_one "$bin" "$dir" en "$out/golden-en.txt" golden-en --trace &
  wait
done

status=0
for name in devset-fi devset-en golden-fi golden-en; do
  for part in out err; do
    if ! cmp -s "$out/old/$name.$part" "$out/new/$name.$part"; then
      echo "DIFFERS: $name.$part ($( (diff "$out/old/$name.$part" "$out/new/$name.$part" || true) | grep -c '^[<>]') lines)"
      status=1
    fi
  done
done
# The golden inputs whose output line differs, with their places.
for from in fi en; do
  { diff "$out/old/golden-$from.out" "$out/new/golden-$from.out" || true; } |
    { grep -oE '^[0-9]+(,[0-9]+)?' || true; } | tr ',' ' ' | while read -r a b; do
      for n in $(seq "$a" "${b:-$a}"); do
        echo "  golden $from line $n: $(sed -n "${n}p" "$out/golden-$from.places")"
        echo "    old: $(sed -n "${n}p" "$out/old/golden-$from.out")"
        echo "    new: $(sed -n "${n}p" "$out/new/golden-$from.out")"
      done
    done
done
# The rules whose counts differ.
for name in devset-fi devset-en golden-fi golden-en; do
  { diff <(grep '^fired ' "$out/old/$name.err") <(grep '^fired ' "$out/new/$name.err") || true; } |
    { grep '^[<>]' || true; } | sed "s/^/  $name counts: /"
done
# Where each sentence whose trace differs first parts: the rule the old build
# fired there and the one the new build fired instead, counted over all four
# runs. The first of a chain of differences is the rule whose behaviour changed.
if [ $status -ne 0 ]; then
  echo "first differing rule of each sentence (count, old -> new, first place):"
  python3 - "$out" <<'PY'
import collections, sys
out = sys.argv[1]
def sentences(path):
    result, current, last = [], [], None
    for line in open(path, errors="replace"):
        if not line.startswith("trace ["):
            continue
        head, _, rules = line.rstrip("\n").partition(": ")
        index = int(head[7:head.index("]")])
        if current and last is not None and index <= 1 and index < last:
            result.append(current)
            current = []
        last = index
        current.append((head, rules.split()))
    result.append(current)
    return result
count, first = collections.Counter(), {}
for name in ("devset-fi", "devset-en", "golden-fi", "golden-en"):
    old = sentences("%s/old/%s.err" % (out, name))
    new = sentences("%s/new/%s.err" % (out, name))
    for number, (a, b) in enumerate(zip(old, new), 1):
        for (head_a, rules_a), (head_b, rules_b) in zip(a, b):
            if head_a != head_b:
                key = "words differ"
            elif rules_a == rules_b:
                continue
            else:
                i = 0
                while i < min(len(rules_a), len(rules_b)) and rules_a[i] == rules_b[i]:
                    i += 1
                key = "%s -> %s" % (rules_a[i] if i < len(rules_a) else "-",
                                    rules_b[i] if i < len(rules_b) else "-")
            count[key] += 1
            first.setdefault(key, "%s sentence %d, %s" % (name, number, head_a))
            break
for key, n in count.most_common():
    print("  %d  %s  (%s)" % (n, key, first[key]))
PY
fi
if [ $status -eq 0 ]; then
  echo "IDENTICAL: both dev texts and the $(wc -l < "$inputs") golden inputs: output, unknown words, rule counts and trace (places aside)"
  [ -z "${3:-}" ] && rm -rf "$out"
else
  echo "results kept in $out"
fi
exit $status
