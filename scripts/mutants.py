#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Mutation testing: plants small faults in the sources, one at a time, each in
# a scratch copy of the work tree, rebuilds it and runs the tests. A mutant
# that some test fails on is killed; one that passes every test has
# survived, and shows a fault the tests would let through. A hand-written
# fault whose text is no longer in its file is reported and fails the run.
#
#   scripts/mutants.py                     the faults of tests/mutants.txt
#   scripts/mutants.py NAME...             only those named
#   scripts/mutants.py --list              each of them, and whether its text
#                                          is still in its file; runs nothing
#   scripts/mutants.py --generate          every mutant the rules make of
#                                          valueio/src, console/src and app
#   scripts/mutants.py --generate --sample 40
#                                          40 of them, drawn by a fixed seed
#   scripts/mutants.py --generate --list   the mutants, without running them
#
# --jobs N tries N mutants at once (half the cores by default), and --cores
# caps the cores they share. Generated
# mutants are matched against tests/equivalent-mutants.txt, the faults that
# cannot change behaviour: those are left out of the kill rate, and an entry
# that no generated mutant matches any more is reported as stale.
#
# The copies hold the files git tracks or would track, as they are in the
# work tree, so a test added but not yet committed already counts.
import argparse
import collections
import os
import random
import re
import signal
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "scripts", "lib"))

import mutant_runs  # noqa: E402
from mutant_runs import KILLED, NOT_APPLIED, NOT_BUILT, SAME_CODE, SURVIVED  # noqa: E402
from mutation_rules import RULES, mutants_of  # noqa: E402

HAND_LIST = os.path.join(ROOT, "tests", "mutants.txt")
EQUIVALENTS = os.path.join(ROOT, "tests", "equivalent-mutants.txt")
# The folders whose sources the rules mutate.
SOURCE_FOLDERS = ("valueio/src", "console/src", "app")
# The share of the generated mutants that build and can change behaviour
# that the tests must kill.
BAR = 0.90
SAMPLE_SEED = 22
RESULTS = os.path.join(ROOT, "build", "mutants-results.txt")

# In a value of the lists, this marks a line end: code holds "\n" in strings.
LINE_END = "\u21b5"


def read_blocks(path, fields, required):
    """The blocks of a list: "field: value" lines, a blank line between
    blocks, "#" lines ignored. Each block is a dict of its fields, with its
    line number under "at"; a field may repeat, as "replace" and "with" do."""
    blocks, block = [], {}
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines() + [""]
    for number, line in enumerate(lines, 1):
        if line.startswith("#"):
            continue
        if not line.strip():
            if block:
                missing = set(required) - block.keys()
                if missing:
                    sys.exit(f"{path}:{number}: the block lacks {sorted(missing)}")
                blocks.append(block)
                block = {}
            continue
        field, sep, value = line.partition(":")
        if not sep or field not in fields:
            sys.exit(f"{path}:{number}: expected one of {sorted(fields)}")
        block.setdefault("at", number)
        block.setdefault(field, []).append(value.strip().replace(LINE_END, "\n"))
    return blocks


class HandMutant:
    """A fault of tests/mutants.txt: text replaced in one file."""

    def __init__(self, block, path):
        self.file = block["file"][0]
        self.label = block["name"][0]
        self.why = block["why"][0]
        self.equivalent = block.get("equivalent", [None])[0]
        self.changes = list(zip(block.get("replace", []), block.get("with", [])))
        if len(block.get("replace", [])) != len(block.get("with", [])):
            sys.exit(f"{path}:{block['at']}: each \"replace\" needs its \"with\"")

    def name(self):
        return self.label

    def apply(self, source):
        for replace, with_ in self.changes:
            if source.count(replace) != 1:
                return None
            source = source.replace(replace, with_)
        return source

    def lost(self):
        """Why the fault can no longer be planted, or None when it can: the
        file is gone, or a "replace" text does not occur exactly once in it
        (after the changes before it), as when its code has moved."""
        path = os.path.join(ROOT, self.file)
        if not os.path.isfile(path):
            return f"{self.file} is gone"
        with open(path, encoding="utf-8") as f:
            source = f.read()
        for number, (replace, with_) in enumerate(self.changes, 1):
            found = source.count(replace)
            if found != 1:
                first_line = replace.split("\n", 1)[0].strip()
                times = "not at all" if found == 0 else f"{found} times"
                return f"replace {number} ('{first_line}') occurs {times} in {self.file}"
            source = source.replace(replace, with_)
        return None


def hand_mutants(path):
    blocks = read_blocks(path, {"name", "file", "replace", "with", "why", "equivalent"},
                         {"name", "file", "replace", "with", "why"})
    mutants = [HandMutant(b, path) for b in blocks]
    names = [m.label for m in mutants]
    if len(names) != len(set(names)):
        sys.exit(f"{path}: two mutants share a name")
    return mutants


def source_files():
    files = []
    for folder in SOURCE_FOLDERS:
        for name in sorted(os.listdir(os.path.join(ROOT, folder))):
            if name.endswith((".cpp", ".h")):
                files.append(f"{folder}/{name}")
    return files


def generated_mutants(files):
    mutants = []
    for path in files:
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            mutants.extend(mutants_of(path, f.read()))
    return mutants


def read_equivalents(path):
    """The entries of the list of equivalent mutants, by the key of the
    mutant each names: file, rule, the line as it stands and as the mutant
    makes it, and the occurrence among mutants with the same four."""
    fields = {"file", "rule", "line", "becomes", "occurrence", "why"}
    entries = {}
    for block in read_blocks(path, fields, fields - {"occurrence"}):
        occurrence = int(block.get("occurrence", ["1"])[0])
        key = (block["file"][0], block["rule"][0], " ".join(block["line"][0].split()),
               " ".join(block["becomes"][0].split()), occurrence)
        if key in entries:
            sys.exit(f"{path}:{block['at']}: this mutant is listed twice")
        entries[key] = block
    return entries


def entry_key(mutant):
    return (*mutant.key(), mutant.occurrence)


def print_generated(mutants, equivalents):
    for m in mutants:
        mark = "  (equivalent)" if entry_key(m) in equivalents else ""
        print(f"{m.name()}{mark}\n    {m.original}\n    {m.mutated}")


def summary_table(title, groups):
    """Prints one row per group: the mutants, and how many ended each way."""
    columns = (KILLED, SURVIVED, "equivalent", SAME_CODE, NOT_BUILT)
    print(f"\n{title:<34}{'mutants':>8}" + "".join(f"{c:>16}" for c in columns) + f"{'killed %':>10}")
    for name in sorted(groups):
        counts = groups[name]
        total = sum(counts.values())
        counted = counts[KILLED] + counts[SURVIVED]
        rate = f"{100.0 * counts[KILLED] / counted:.1f}" if counted else "-"
        print(f"{name:<34}{total:>8}" + "".join(f"{counts[c]:>16}" for c in columns) + f"{rate:>10}")


def run_generated(args):
    files = [f for f in source_files() if not args.file or f in args.file]
    mutants = [m for m in generated_mutants(files) if not args.rule or m.rule in args.rule]
    equivalents = read_equivalents(args.equivalents)
    keys = {entry_key(m) for m in generated_mutants(source_files())}
    stale = [e for k, e in equivalents.items() if k not in keys]
    for e in stale:
        print(f"{args.equivalents}:{e['at']}: stale: no mutant of {e['file'][0]} is "
              f"'{e['line'][0]}' -> '{e['becomes'][0]}' any more", file=sys.stderr)
    if args.list:
        print_generated(mutants, equivalents)
        return 0
    if args.retry:
        wanted = set()
        with open(args.retry, encoding="utf-8") as f:
            for line in f:
                outcome, _, name = line.rstrip("\n").partition("\t")
                if outcome == SURVIVED:
                    wanted.add(name.split("\t")[0])
        mutants = [m for m in mutants if m.name() in wanted]
    if args.names:
        pattern = re.compile("|".join(args.names))
        mutants = [m for m in mutants if pattern.search(m.name())]

    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="mutants.") as scratch:
        runner = mutant_runs.Runner(ROOT, scratch, args.jobs, args.cores)
        compiled = {f for f in runner.compiled if f.startswith(SOURCE_FOLDERS)}
        unbuilt = sorted({m.file for m in mutants if m.file.endswith(".cpp") and m.file not in compiled})
        for f in unbuilt:
            print(f"not built on this platform, left out: {f}")
        mutants = [m for m in mutants if m.file not in unbuilt]
        listed = [m for m in mutants if entry_key(m) in equivalents]
        if args.sample:
            candidates = [m for m in mutants if entry_key(m) not in equivalents]
            mutants = random.Random(args.seed).sample(candidates, min(args.sample, len(candidates)))
            print(f"a sample of {len(mutants)} of {len(candidates)} mutants, seed {args.seed}")
            listed = []
        elif not args.check_equivalents:
            mutants = [m for m in mutants if entry_key(m) not in equivalents]
        print(f"{len(mutants)} mutants, {args.jobs} at a time, "
              f"ready after {time.monotonic() - started:.0f} s", flush=True)
        outcomes = {}
        os.makedirs(os.path.dirname(args.results), exist_ok=True)
        with open(args.results, "w", encoding="utf-8") as results:
            def report(m, outcome, detail, seconds):
                if outcome in (KILLED, SURVIVED) and entry_key(m) in equivalents:
                    outcome = "equivalent" if outcome == SURVIVED else "killed, listed as equivalent"
                outcomes[m] = outcome
                results.write(f"{outcome}\t{m.name()}\t{detail}\t{seconds:.1f}\n")
                results.flush()
                if args.verbose or outcome not in (KILLED, NOT_BUILT, SAME_CODE, "equivalent"):
                    print(f"{outcome:>16}  {m.name()}  {detail}", flush=True)

            if not args.check_equivalents:
                for m in listed:
                    outcomes[m] = "equivalent"
            runner.run(mutants, report)
    elapsed = time.monotonic() - started

    by_file = collections.defaultdict(collections.Counter)
    by_rule = collections.defaultdict(collections.Counter)
    for m, outcome in outcomes.items():
        by_file[m.file][outcome] += 1
        by_rule[m.rule][outcome] += 1
    summary_table("file", by_file)
    summary_table("rule", by_rule)
    print()
    for m, outcome in sorted(outcomes.items(), key=lambda item: (item[0].file, item[0].line)):
        if outcome == SURVIVED:
            print(f"survived: {m.name()}\n    {m.original}\n    {m.mutated}")
        elif outcome == "killed, listed as equivalent":
            print(f"killed, though listed as equivalent: {m.name()}")
        elif outcome == NOT_APPLIED:
            # The rules made it from the file as it is, so its file changed
            # while the run was being set up.
            print(f"no longer applies: {m.name()}")
    counted = [o for o in outcomes.values() if o in (KILLED, SURVIVED)]
    killed = counted.count(KILLED)
    rate = killed / len(counted) if counted else 1.0
    total = collections.Counter(outcomes.values())
    print(f"\n{killed} of {len(counted)} mutants that build and change the code killed "
          f"({100 * rate:.1f}%, the bar is {100 * BAR:.0f}%); {total['equivalent']} listed as "
          f"equivalent, {total[SAME_CODE]} compile to the same code, {total[NOT_BUILT]} do not "
          f"build, {total[NOT_APPLIED]} no longer apply; {len(stale)} stale entries; "
          f"{elapsed:.0f} s with {args.jobs} jobs")
    print(f"every outcome: {os.path.relpath(args.results, ROOT)}")
    failed = rate < BAR or total["killed, listed as equivalent"] > 0 or total[NOT_APPLIED] > 0
    if not args.sample and stale:
        failed = True
    return 1 if failed else 0


def run_hand_list(args):
    mutants = hand_mutants(args.list_file)
    if args.names:
        unknown = set(args.names) - {m.label for m in mutants}
        if unknown:
            sys.exit(f"mutants: no mutant named {sorted(unknown)}")
        mutants = [m for m in mutants if m.label in args.names]
    # A fault whose text is no longer in its file tests nothing: its code
    # moved or changed, and its block must follow it. Each is reported and
    # fails the run, after the others have been tried.
    lost = {m: m.lost() for m in mutants}
    lost = {m: reason for m, reason in lost.items() if reason}
    if args.list:
        for m in mutants:
            mark = " (equivalent)" if m.equivalent else ""
            state = f"no longer applies: {lost[m]}" if m in lost else "applies"
            print(f"{m.label}{mark}  {m.file}  {state}")
        print(f"\n{len(mutants) - len(lost)} of {len(mutants)} mutants apply")
        return 1 if lost else 0
    for m, reason in lost.items():
        print(f"{NOT_APPLIED:>17}  {m.label}: {reason}", flush=True)
    runnable = [m for m in mutants if m not in lost]
    started = time.monotonic()
    outcomes = {m: NOT_APPLIED for m in lost}
    if runnable:
        with tempfile.TemporaryDirectory(prefix="mutants.") as scratch:
            runner = mutant_runs.Runner(ROOT, scratch, max(1, min(args.jobs, len(runnable))),
                                        args.cores)

            def report(m, outcome, detail, seconds):
                outcomes[m] = outcome
                mark = " (equivalent)" if m.equivalent else ""
                print(f"{outcome:>17}  {m.label}{mark}", flush=True)

            runner.run(runnable, report)
    counted = [m for m in mutants if not m.equivalent and outcomes[m] in (KILLED, SURVIVED)]
    killed = sum(outcomes[m] == KILLED for m in counted)
    not_applied = [m for m in mutants if outcomes[m] == NOT_APPLIED]
    print()
    for m in mutants:
        if not m.equivalent and outcomes[m] == SURVIVED:
            print(f"survived: {m.label} in {m.file}: {m.why}")
        if m.equivalent and outcomes[m] == KILLED:
            print(f"killed, though marked equivalent: {m.label}")
        if outcomes[m] == NOT_APPLIED:
            print(f"no longer applies: {m.label}: {lost.get(m, 'its text is not in ' + m.file)}")
    rate = 100.0 * killed / len(counted) if counted else 100.0
    print(f"{killed} of {len(counted)} mutants killed ({rate:.0f}%), "
          f"{len(mutants) - len(counted) - len(not_applied)} equivalent, not built or the same "
          f"code, "
          f"{len(not_applied)} no longer apply, in {time.monotonic() - started:.0f} s")
    return 0 if killed == len(counted) and not not_applied else 1


def main():
    parser = argparse.ArgumentParser(description="Plants mutants and runs the tests on each.")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2),
                        help="mutants tried at once, each in a scratch tree of its own")
    parser.add_argument("--cores", type=int, default=os.cpu_count() or 2,
                        help="the cores that the builds and tests of all jobs share")
    parser.add_argument("--generate", action="store_true",
                        help="the mutants that the rules make, not the hand-written list")
    parser.add_argument("--list-file", default=HAND_LIST, help="the hand-written list")
    parser.add_argument("--equivalents", default=EQUIVALENTS,
                        help="the list of equivalent generated mutants")
    parser.add_argument("--check-equivalents", action="store_true",
                        help="try the listed equivalent mutants too, to find any that is killed")
    parser.add_argument("--sample", type=int, default=0,
                        help="only this many generated mutants, drawn by --seed")
    parser.add_argument("--seed", type=int, default=SAMPLE_SEED)
    parser.add_argument("--file", action="append", help="only the mutants of this file")
    parser.add_argument("--rule", action="append", choices=RULES, help="only this rule's mutants")
    parser.add_argument("--list", action="store_true", help="print the mutants, run nothing")
    parser.add_argument("--retry", metavar="RESULTS",
                        help="only the mutants that survived in this file of outcomes")
    parser.add_argument("--results", default=RESULTS, help="where every outcome is written")
    parser.add_argument("--verbose", action="store_true", help="a line for every mutant")
    parser.add_argument("names", nargs="*",
                        help="hand-written mutants by name; generated ones by a pattern")
    args = parser.parse_args()
    args.jobs = max(1, args.jobs)

    def stop(signum, _frame):
        mutant_runs.stop_every_session()
        sys.exit(128 + signum)

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGHUP, stop)
    try:
        return run_generated(args) if args.generate else run_hand_list(args)
    except KeyboardInterrupt:
        mutant_runs.stop_every_session()
        return 130


if __name__ == "__main__":
    sys.exit(main())
