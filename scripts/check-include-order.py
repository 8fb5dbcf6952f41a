#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The stages of valueio/src go one way: each file includes only the headers
# that the table "Stages" of valueio/src/README.md lists in the rows above
# its own, and its own header, so that no stage reaches a later one and no
# file one below it in its stage. Fails, naming each include that goes the
# other way, and each file of the folder that the table leaves out (or names
# without its being there); the table is the one place the order is kept.
#
#   check-include-order.py              the sources of this checkout
#   check-include-order.py --src DIR    another copy of valueio/src
import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
NAME = re.compile(r"`([^`]+\.(?:h|cpp))`")


def read_stages(readme):
    """The rows of the table under "## Stages", in order: (stage, files) for
    each, a row with an empty stage cell going on with the stage above."""
    rows, stage, in_section = [], None, False
    with open(readme, encoding="utf-8") as f:
        for line in f:
            if line.startswith("## "):
                in_section = line.strip() == "## Stages"
                continue
            if not in_section or not line.startswith("|"):
                continue
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            files = NAME.findall(cells[1]) if len(cells) > 1 else []
            if files:  # not the table's heading or the rule below it
                stage = cells[0] or stage
                rows.append((stage, files))
    return rows


def main():
    parser = argparse.ArgumentParser(description="Checks that valueio/src includes in stage order.")
    parser.add_argument("--src", default=os.path.join(ROOT, "valueio", "src"),
                        help="the folder of the sources and of their README.md")
    args = parser.parse_args()
    readme = os.path.join(args.src, "README.md")
    rows = read_stages(readme)
    if not rows:
        sys.exit(f"check-include-order: {readme} has no table of stages")

    place = {}  # file -> (row, stage)
    problems = []
    for row, (stage, files) in enumerate(rows):
        for name in files:
            if name in place:
                problems.append(f"{readme}: {name} stands in two rows")
            place[name] = (row, stage)
    present = sorted(n for n in os.listdir(args.src) if n.endswith((".h", ".cpp")))
    for name in present:
        if name not in place:
            problems.append(f"{args.src}/{name}: in no row of the stages in {readme}")
    for name in sorted(set(place) - set(present)):
        problems.append(f"{readme}: names {name}, which is not in {args.src}")

    for name in present:
        if name not in place:
            continue
        row, stage = place[name]
        with open(os.path.join(args.src, name), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = match.group(1)
                where = f"{args.src}/{name}:{number}"
                if header not in place:
                    problems.append(f"{where}: includes {header}, which no row of the stages names")
                    continue
                header_row, header_stage = place[header]
                if header_row < row or (header_row == row and header.endswith(".h")
                                        and name.endswith(".cpp")):
                    continue
                if header_stage != stage:
                    problems.append(f"{where}: includes {header} of the stage '{header_stage}', "
                                    f"which comes after '{stage}'")
                else:
                    problems.append(f"{where}: includes {header}, which the stage '{stage}' "
                                    f"lists after {name}")
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    print(f"check-include-order: {len(present)} files in {len(rows)} rows of "
          f"{len({s for s, _ in rows})} stages, every include from an earlier row")
    return 0


if __name__ == "__main__":
    sys.exit(main())
