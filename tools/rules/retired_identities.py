#!/usr/bin/env python3
"""Keeps the list of retired rule identities, and checks that no live rule
takes one.

A rule identity numbered as a rule of its own (90001 to 99999, or from 100001
up in a hundred that is a multiple of 100) is handed out as the next free
number of its procedure. Once a commit of the main line (first parents: a
branch counts as its merge brings it) leaves such an identity unregistered
(its rule was removed, or moved to another number), the identity is retired:
reports, evidence rows and notes written before cite it with the old rule's
meaning, so no later rule may take it, even one that does the same job.

retired-identities.tsv, beside this file, holds one line per retired
identity: the identity, the commit that retired it, and what the rule was
(the comment at it as that commit's parent gave it), tab-separated ("#"
opens a comment line). A line "@scanned<TAB>COMMIT" records the history
already read; after a merge that joins two lists, keep the lines of both,
the @scanned lines too, and run --write.

Usage: retired_identities.py --write SOURCE_ROOT
           reads the commits the list has not seen yet (all of them the first
           time), adds every identity they retire, keeps the lines already
           there (also those written by hand) and records HEAD as scanned;
           prints the live identities the list holds
       retired_identities.py --check SOURCE_ROOT [REGISTRY_TSV]
           fails when a live rule (a line of REGISTRY_TSV, the build's
           rule_registry.tsv, or the registry of the sources when it is left
           out) takes a retired identity, or a line of the list is not well
           formed; reads neither git nor the history
       retired_identities.py --help

Only the commits whose diff (against the first parent) drops a line holding
such a number, with fewer lines holding it added back, or holding it in
another file, can retire one; the registry (rule_registry.py) is built for
those commits and their first parents from the files git stores, so a scan
of the whole history reads the sources of a few dozen commits, not of every
one. A rule that goes with no such line (its procedure renamed) is found by
comparing the registry of the commit read last with HEAD's, and listed as
retired between the two.
"""
import collections
import multiprocessing
import pathlib
import re
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import rule_registry  # noqa: E402

LIST = rule_registry.RETIRED_LIST
SCANNED = rule_registry.RETIRED_SCANNED
read_list = rule_registry.read_retired_list
HEADER = """\
# Rule identities retired: no live rule may take one of them again
# (tools/rules/README.md, "Retired identities"). Written by
# retired_identities.py --write from the history and extended by it when a
# rule is removed; a line may also be added by hand (a rule replaced by a
# different one under its number in one commit). Tab-separated:
# identity, the commit that retired it, what the rule was.
"""
NUMBER = re.compile(r"(?<![\w.#])(\d{5,6})(?![\w.])")


def handed_out(num):
    """Whether `num` is a number handed out as the next free one of its
    procedure: a rule of its own or a place numbered from 90001 up."""
    if rule_registry.FIRST_NEW_RULE <= num <= 99999:
        return True
    base, k = divmod(num, 100)
    return (rule_registry.NEXT_NEW_RULE_BAND < num < rule_registry.FIRST_LIST_PLACES
            and base % 100 == 0 and k != 0)


def write_list(root, rows, scanned):
    def key(identity):
        proc, _, num = identity.partition("#")
        return proc, int(num)
    lines = [HEADER.rstrip("\n")]
    lines += ["%s\t%s" % (SCANNED, sha) for sha in scanned]
    lines += ["%s\t%s\t%s" % (i, rows[i][0], rows[i][1]) for i in sorted(rows, key=key)]
    (pathlib.Path(root) / LIST).write_text("\n".join(lines) + "\n", encoding="utf-8")


def git(root, *args):
    return subprocess.run(["git", "-C", str(root)] + list(args), check=True,
                          capture_output=True).stdout.decode("utf-8", "replace")


def candidates(root, revs):
    """The commits of `revs` (oldest first) whose diff of the engine sources
    may retire an identity: a line holding a handed-out number is dropped and
    fewer are added back, or it is added back in another file only."""
    log = git(root, "log", "-p", "-U0", "--first-parent", "--diff-merges=first-parent", "--reverse",
              "--format=@@COMMIT %H %P", *revs, "--", *rule_registry.ENGINE_DIRS)
    found = []
    cur = None

    def close():
        if cur is None:
            return
        for n, count in cur["dropped"].items():
            if count > cur["added"][n] or cur["from"][n] != cur["to"][n]:
                found.append((cur["sha"], cur["parents"]))
                return

    for line in log.split("\n"):
        if line.startswith("@@COMMIT "):
            close()
            parts = line.split()
            cur = {"sha": parts[1], "parents": parts[2:], "dropped": collections.Counter(),
                   "added": collections.Counter(), "from": collections.defaultdict(set),
                   "to": collections.defaultdict(set), "file": ""}
            continue
        if cur is None:
            continue
        if line.startswith("diff --git "):
            cur["file"] = line.split()[-1][2:]
            continue
        if line.startswith(("@@", "---", "+++")):
            continue
        mark, body = line[:1], line[1:].split("//")[0]
        numbers = [int(x) for x in NUMBER.findall(body) if handed_out(int(x))]
        if "-" in mark:
            for n in numbers:
                cur["dropped"][n] += 1
                cur["from"][n].add(cur["file"])
        elif "+" in mark:
            for n in numbers:
                cur["added"][n] += 1
                cur["to"][n].add(cur["file"])
    close()
    return found


class Sources:
    """The engine sources of any commit, each file parsed once per text."""

    def __init__(self, root):
        self.root = root
        self.parsed = {}

    def registry(self, sha):
        listing = git(self.root, "ls-tree", "-r", sha, "--", *rule_registry.ENGINE_DIRS)
        blobs = {}
        for line in listing.split("\n"):
            if not line:
                continue
            meta, _, name = line.partition("\t")
            if name.endswith((".cpp", ".h")):
                blobs[name] = meta.split()[2]
        missing = [b for b in set(blobs.values()) if b not in self.parsed]
        if missing:
            out = subprocess.run(["git", "-C", str(self.root), "cat-file", "--batch"],
                                 input="\n".join(missing).encode() + b"\n", check=True,
                                 capture_output=True).stdout
            at = 0
            texts = {}
            for blob in missing:
                head_end = out.index(b"\n", at)
                size = int(out[at:head_end].split()[2])
                texts[blob] = out[head_end + 1:head_end + 1 + size].decode("utf-8", "replace")
                at = head_end + 1 + size + 1
            for name, blob in blobs.items():
                if blob in texts and blob not in self.parsed:
                    self.parsed[blob] = (texts[blob], rule_registry.SourceFile(None, name, texts[blob]))
        files = {}
        for name, blob in blobs.items():
            text, parsed = self.parsed[blob]
            if parsed.rel != name:
                parsed = rule_registry.SourceFile(None, name, text)
            files[name] = parsed
        reg = rule_registry.Registry(self.root, files)
        reg.scan()
        return reg, {name: self.parsed[blob][0] for name, blob in blobs.items()}


def described(texts, place):
    """What the rule at `place` is: the comment at it, and its file."""
    name, _, line = place.rpartition(":")
    what = rule_registry.comment_in(texts.get(name, ""), int(line)) or "a rule at %s" % place
    return "%s (%s)" % (what.replace("\t", " "), name)


def places_described(reg, texts):
    """{identity: [what each rule given it is]} of the handed-out identities."""
    return {("%s#%d" % ident): [described(texts, p) for p in sorted(where.values())]
            for ident, where in reg.places.items() if handed_out(ident[1])}


def retired_between(sources, before_sha, after_sha):
    """({identity: what the rule was} of the identities registered at
    `before_sha` and no more at `after_sha`, {identity: [what each rule that
    left it was]} of the identities given to two rules at `before_sha` that
    fewer of them hold at `after_sha`)."""
    after, after_texts = sources.registry(after_sha)
    live = places_described(after, after_texts)
    before, texts = sources.registry(before_sha)
    out, left = {}, {}
    for identity, rules in places_described(before, texts).items():
        if identity not in live:
            out[identity] = rules[0]
        elif len(rules) > 1 and len(live[identity]) < len(rules):
            left[identity] = [r for r in rules if r not in live[identity]]
    return out, left


# The sources each worker reads, parsed once per file text.
_SOURCES = None


def retired_by(task):
    """The commit, [(identity, what it was)] it retires and the identities
    given to two rules that it leaves to fewer, against its first parent."""
    root, sha, parent = task
    global _SOURCES
    if _SOURCES is None:
        _SOURCES = Sources(root)
    out, left = retired_between(_SOURCES, parent, sha)
    return sha, parent, sorted(out.items()), left


# How far back a merge that gave an identity to a second rule is looked for.
SHARED_SINCE = 30


def rule_before_sharing(root, sources, sha, identity):
    """What the rule main gave `identity` was before a merge gave it to a
    second rule as well (the first parents back from `sha`), or None."""
    for older in git(root, "rev-list", "--first-parent", "--max-count=%d" % SHARED_SINCE,
                     sha).split()[1:]:
        reg, texts = sources.registry(older)
        rules = places_described(reg, texts).get(identity, [])
        if len(rules) < 2:
            return rules[0] if rules else ""
    return None


def write(root):
    root = pathlib.Path(root).resolve()
    rows, scanned, faults = read_list(root)
    for f in faults:
        print(f, file=sys.stderr)
    if faults:
        return 1
    head = git(root, "rev-parse", "HEAD").strip()
    revs = [head] + ["^" + sha for sha in scanned]
    tasks = [(root, sha, parents[0]) for sha, parents in candidates(root, revs) if parents]
    print("retired_identities.py: %d commits to read" % len(tasks), file=sys.stderr)
    # neighbouring commits share most files: each worker takes a run of them
    runs = max(1, min(4, len(tasks)))
    chunk = (len(tasks) + runs - 1) // runs if tasks else 1
    with multiprocessing.Pool(runs) as pool:
        results = pool.map(retired_by, tasks, chunksize=chunk)
    added = 0
    sources = Sources(root)
    for sha, parent, retired, left in results:
        for identity, what in retired:
            if identity not in rows:
                rows[identity] = (sha[:8], what)
                added += 1
        # A merge gave an identity to a second rule, and this commit moved one
        # away: where the rule main had is the one that went, the identity now
        # names another rule.
        for identity, gone in sorted(left.items()):
            before = rule_before_sharing(root, sources, parent, identity)
            if before is None:
                print("%s leaves %s given to fewer rules; read by hand which rule it named first"
                      % (sha[:8], identity), file=sys.stderr)
            elif before in gone and identity not in rows:
                rows[identity] = (sha[:8], before)
                added += 1
    # A rule can also go without a line holding its number (its procedure
    # renamed): what was registered at a commit read before and is no more
    # now is retired in between.
    for tip in scanned:
        for identity, what in sorted(retired_between(sources, tip, head)[0].items()):
            if identity not in rows:
                rows[identity] = ("%s..%s" % (tip[:8], head[:8]), what)
                added += 1
    write_list(root, rows, [head])
    print("retired_identities.py: %d identities retired, %d new" % (len(rows), added), file=sys.stderr)
    reg = rule_registry.Registry(root)
    reg.scan()
    given = given_again(rows, ("%s#%d" % ident for ident in reg.identities))
    for identity in given:
        print("%s is live again, retired in %s: %s" % (identity, rows[identity][0], rows[identity][1]))
    return 0


def given_again(rows, live):
    return sorted(set(live) & set(rows))


def read_registry_tsv(path):
    live = []
    for line in pathlib.Path(path).read_text(encoding="utf-8").split("\n"):
        fields = line.split("\t")
        if len(fields) >= 2 and fields[1].isdigit():
            live.append("%s#%s" % (fields[0], fields[1]))
    return live


def check(root, registry_tsv=None):
    root = pathlib.Path(root).resolve()
    rows, _, faults = read_list(root)
    if registry_tsv:
        live = read_registry_tsv(registry_tsv)
    else:
        reg = rule_registry.Registry(root)
        reg.scan()
        live = ["%s#%d" % ident for ident in reg.identities]
    problems = list(faults)
    if not live:
        problems.append("no rule identities in %s" % (registry_tsv or "the sources"))
    for identity in given_again(rows, live):
        commit, what = rows[identity]
        problems.append("%s is retired (commit %s: %s); give the rule the next free number of its "
                        "procedure" % (identity, commit, what))
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


def main(argv):
    if len(argv) == 3 and argv[1] == "--write":
        return write(argv[2])
    if len(argv) in (3, 4) and argv[1] == "--check":
        return check(argv[2], argv[3] if len(argv) == 4 else None)
    print(__doc__, file=sys.stderr)
    return 0 if argv[1:] == ["--help"] else 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
