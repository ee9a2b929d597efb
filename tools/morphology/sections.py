"""Read the section files as the program's loader joins them.

Each file holds a title line, the data lines and the end-marker line; the
marker line counts as data.  Rows of the noun table are numbered as the
loader numbers them, and the built-in rows, keys and the built-in verb record
are added as the loader adds them.
"""

import os

import paradigm_sim

BUILT_IN_ROWS = {
    1277: "#ineksen#ineiden#inekset#ineksia#inekse#ineksi#inesta#inekseen#ineksiin#",
    1431: "#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#",
    1712: "#unnan#untien#unnat#untoja#unna#unni#untaa#untaan#untiin#",
    1713: "#usteen#usteiden#usteet#usteisia#ustee#ustei#ustetta#usteeseen#usteesiin#",
    1714: "#unnin#untien#unnit#unteja#unni#untei#untia#untiin#unteihin#",
    1715: "#ullin#ullien#ullit#ulleja#ulli#ullei#ullia#ulliin#ulleihin#",
}
BUILT_IN_KEYS = "unta/uste/unti/ulli/"
BUILT_IN_VERB = "/ietää#iedä#tiesi#ietäisi#iennyt#ienneet#iedettiin#"


def read_section(data_dir, number):
    """The data lines of a section (marker line included, title left out),
    or None when the file is missing."""
    path = os.path.join(data_dir, "section-%02d.txt" % number)
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines[1:]


class Loaded:
    def __init__(self, data_dir):
        self.rows = {}
        for number, first in ((1, 1), (2, 1951)):
            lines = read_section(data_dir, number) or []
            for i, line in enumerate(lines):
                if first + i <= 3000:
                    self.rows[first + i] = line
        self.rows.update(BUILT_IN_ROWS)
        self.keys = "".join(read_section(data_dir, 7) or []) + BUILT_IN_KEYS
        self.long_keys = "".join(read_section(data_dir, 8) or [])
        self.verbs = BUILT_IN_VERB + "".join(read_section(data_dir, 3) or [])

    def noun_tables(self):
        return paradigm_sim.NounTables(self.rows, self.keys, self.long_keys)

    def verb_string(self):
        return self.verbs


def load(data_dir):
    return Loaded(data_dir)
