"""The check that no two engine types share a name, on a small tree: which
declarations it takes as types of their own."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "refactor"))

import unique_type_names as utn  # noqa: E402

FILES = {
    "fi_en/a.cpp": """namespace {
struct Pronoun {
  std::u16string_view english;
};
using G = Guard;
using Pair = std::pair<std::u16string_view, std::u16string_view>;
enum class Front { kNone };
struct Later;
}
""",
    "en_fi/b.cpp": """namespace {
struct Pronoun {  // another pronoun table
  std::u16string_view finnish;
};
using G = analyser::Guard;
using Pair = std::pair<std::u16string_view, std::u16string_view>;
using Front = int;
struct Later {};
}
""",
    "tests/c.cpp": "struct Pronoun {};\n",
}


class SharedTypeNamesTest(unittest.TestCase):
    def test_names_two_types_share(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            for rel, text in FILES.items():
                (root / rel).parent.mkdir(parents=True, exist_ok=True)
                (root / rel).write_text(text, encoding="utf-8")
            shared = utn.shared_type_names(root)
        # Two structs of one name, and an enum and an alias of another type;
        # aliases of one type (however qualified) are one type, a forward
        # declaration is no type of its own, and tests are not the engine.
        self.assertEqual(sorted(shared), ["Front", "Pronoun"])
        self.assertEqual(sorted(shared["Pronoun"]), ["en_fi/b.cpp:2", "fi_en/a.cpp:2"])


if __name__ == "__main__":
    unittest.main()
