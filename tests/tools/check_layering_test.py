#!/usr/bin/env python3
"""tools/check-layering on small trees: what it lets through, and the file and line of what it does not."""
import os
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check-layering")

RULES = """
common:
engine/core: common
engine/ui: engine/core
server/ops: common
together: server/game server/bot
server/game: server/ops
"""

# (what, {file: text}, exit code, texts the output must hold)
CASES = [
    ("includes down the layers, through a folder between, are fine",
     {"engine/ui/A.h": '#include "engine/core/B.h"\n#include "common/C.h"\n', "engine/core/B.h": "", "common/C.h": ""},
     0, []),
    ("an include back up fails at its line",
     {"engine/core/B.h": '#pragma once\n#include "engine/ui/A.h"\n', "engine/ui/A.h": ""},
     1, ["engine/core/B.h:2: engine/core may not include engine/ui/A.h"]),
    ("folders beside each other include nothing of one another",
     {"server/ops/Log.h": '#include "engine/core/B.h"\n', "engine/core/B.h": ""},
     1, ["server/ops/Log.h:1: server/ops may not include engine/core/B.h"]),
    ("folders together may include one another, and what one builds on",
     {"server/game/G.h": '#include "server/bot/B.h"\n', "server/bot/B.h": '#include "server/game/G.h"\n#include "server/ops/L.h"\n',
      "server/ops/L.h": ""},
     0, []),
    ("an include that goes round is shown with both of its ends",
     {"server/ops/L.h": '#include "server/game/G.h"\n', "server/game/G.h": '\n#include "server/ops/L.h"\n'},
     1, ["server/ops/L.h:1: server/ops may not include server/game/G.h", "these folders include one another",
         "server/game/G.h:2", "server/ops/L.h:1"]),
    ("a source folder the rules do not name fails",
     {"client/words/W.h": ""},
     1, ["client/words/W.h: the folder client/words has no rule"]),
    ("an include of something the rules do not name fails",
     {"common/C.h": '#include "tests/support/T.h"\n'},
     1, ["common/C.h:1: common may not include tests/support/T.h"]),
    ("system and library includes are not the layering's business",
     {"common/C.h": "#include <vector>\n#include \"gtest/gtest.h\"\n"},
     0, []),
]


def run(files, rules):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        rules_path = os.path.join(root, "layering.txt")
        with open(rules_path, "w", encoding="utf-8") as out:
            out.write(rules)
        done = subprocess.run([sys.executable, SCRIPT, "--root", root, "--rules", rules_path],
                              capture_output=True, text=True, check=False)
        return done.returncode, done.stdout + done.stderr


def main():
    failures = []
    for what, files, code, texts in CASES:
        got, output = run(files, RULES)
        if got != code or any(text not in output for text in texts):
            failures.append(f"{what}: exit {got} (wanted {code})\n{output}")
    # Rules that go round cannot say what is below what.
    got, output = run({}, "common: engine/core\nengine/core: common\n")
    if got != 2 or "the rules go round" not in output:
        failures.append(f"rules that go round: exit {got}\n{output}")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
