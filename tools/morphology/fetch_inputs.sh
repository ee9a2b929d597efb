#!/usr/bin/env bash
# Fetches the sources of inputs/lemmas.tsv and inputs/frequent.tsv and
# extracts them again (only needed to refresh the inputs; the tables and the
# inputs are committed).  Needs a deb-src line for Debian bookworm main,
# npm, and python3-libvoikko with voikko-fi installed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get source --download-only voikko-fi >/dev/null \
  && tar xzf voikko-fi_*.orig.tar.gz)
(cd "$work" && npm pack --silent @zxcvbn-ts/language-fi@3.0.2 >/dev/null \
  && tar xzf zxcvbn-ts-language-fi-3.0.2.tgz)
/usr/bin/python3 "$here/extract_inputs.py" "$work"/voikko-fi-*/vocabulary/joukahainen.xml \
  "$work/package/src" "$here/inputs"
