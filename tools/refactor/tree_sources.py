"""The C++ sources a rewrite in this folder reads: every .h and .cpp of the
engine's folders, the tests, benchmarks, fuzzers and the window, but not the
rewrites themselves (whose texts hold the old spellings)."""

FOLDERS = ["core", "state", "lexicon", "text", "wordforms", "english", "finnish", "fi_en", "en_fi",
           "driver", "tools", "tests", "bench", "fuzz", "app"]
SKIP = ("tools/refactor/",)


def sources(root):
    """(path relative to root, path) of each source, in a stable order."""
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            rel = path.relative_to(root).as_posix()
            if path.suffix in (".h", ".cpp") and path.is_file() and not rel.startswith(SKIP):
                yield rel, path
