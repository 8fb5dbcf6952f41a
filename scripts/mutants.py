#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Mutation testing: plants each small fault of tests/mutants.txt, one at a
# time, in a scratch copy of the source tree, rebuilds it and runs ctest.
# A mutant that some test fails on is killed; one that passes every test has
# survived, and shows a fault the tests would let through. Prints a line per
# mutant, then the kill rate over the mutants that can change behaviour.
#
#   scripts/mutants.py                  every mutant, on a few copies at once
#   scripts/mutants.py --jobs 1 NAME... only the mutants named
#
# The copy holds the files git tracks or would track, as they are in the work
# tree, so a test added but not yet committed already counts.
import argparse
import concurrent.futures
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LIST = os.path.join(ROOT, "tests", "mutants.txt")
FIELDS = {"name", "file", "replace", "with", "why", "equivalent"}


# In a value, this marks a line end: code holds "\n" in its strings.
LINE_END = "\u21b5"


def unescape(text):
    return text.replace(LINE_END, "\n")


def read_mutants(path):
    """The mutants of the list: blocks of "field: value" lines, a blank line
    between blocks, "#" lines ignored; LINE_END in a value is a line end."""
    mutants, block = [], {}
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines() + [""]
    for number, line in enumerate(lines, 1):
        if line.startswith("#"):
            continue
        if not line.strip():
            if block:
                missing = {"name", "file", "replace", "with", "why"} - block.keys()
                if missing:
                    sys.exit(f"{path}:{number}: the mutant lacks {sorted(missing)}")
                if any(w is None for _, w in block["changes"]):
                    sys.exit(f"{path}:{number}: a \"replace\" without its \"with\"")
                mutants.append(block)
                block = {}
            continue
        field, sep, value = line.partition(":")
        if not sep or field not in FIELDS:
            sys.exit(f"{path}:{number}: expected one of {sorted(FIELDS)}")
        if field == "replace":
            block.setdefault("changes", []).append([unescape(value.strip()), None])
        elif field == "with":
            changes = block.get("changes", [])
            if not changes or changes[-1][1] is not None:
                sys.exit(f"{path}:{number}: a \"with\" that follows no \"replace\"")
            changes[-1][1] = unescape(value.strip())
        else:
            block[field] = value.strip()
        if field in ("replace", "with"):
            block[field] = True
    names = [m["name"] for m in mutants]
    if len(names) != len(set(names)):
        sys.exit(f"{path}: two mutants share a name")
    return mutants


def run(command, cwd, timeout):
    return subprocess.run(command, cwd=cwd, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          timeout=timeout)


class Copy:
    """A scratch copy of the tree with a configured build in it."""

    def __init__(self, scratch, index, test_jobs):
        self.source = os.path.join(scratch, f"copy{index}")
        self.build = os.path.join(self.source, "build")
        self.test_jobs = test_jobs
        files = subprocess.run(
            ["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
            cwd=ROOT, check=True, capture_output=True).stdout.split(b"\0")
        for name in filter(None, files):
            name = name.decode()
            if not os.path.isfile(os.path.join(ROOT, name)):
                continue  # deleted in the work tree
            target = os.path.join(self.source, name)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy2(os.path.join(ROOT, name), target)
        configured = run(["cmake", "-S", self.source, "-B", self.build, "-G",
                          "Ninja", "-DCMAKE_BUILD_TYPE=Release"], None, 300)
        if configured.returncode != 0:
            sys.exit(configured.stdout.decode(errors="replace"))

    def build_and_test(self):
        """'built' is False when the tree does not build; else 'passed' says
        whether every test passed."""
        built = run(["cmake", "--build", self.build], None, 900)
        if built.returncode != 0:
            return False, False
        tested = run(["ctest", "--test-dir", self.build, "-j", str(self.test_jobs),
                      "--stop-on-failure", "--timeout", "300"], None, 1800)
        return True, tested.returncode == 0


def try_mutant(copy, mutant):
    path = os.path.join(copy.source, mutant["file"])
    if not os.path.isfile(path):
        return "no longer applies"
    with open(path, encoding="utf-8") as f:
        original = f.read()
    mutated = original
    for replace, with_ in mutant["changes"]:
        if mutated.count(replace) != 1:
            return "no longer applies"
        mutated = mutated.replace(replace, with_)
    with open(path, "w", encoding="utf-8") as f:
        f.write(mutated)
    try:
        built, passed = copy.build_and_test()
    finally:
        with open(path, "w", encoding="utf-8") as f:
            f.write(original)
    if not built:
        return "does not build"
    return "survived" if passed else "killed"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--jobs", type=int, default=2,
                        help="scratch copies tried at once")
    parser.add_argument("--list", default=LIST)
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()

    mutants = read_mutants(args.list)
    if args.names:
        unknown = set(args.names) - {m["name"] for m in mutants}
        if unknown:
            sys.exit(f"mutants: no mutant named {sorted(unknown)}")
        mutants = [m for m in mutants if m["name"] in args.names]
    jobs = max(1, min(args.jobs, len(mutants)))
    test_jobs = max(1, (os.cpu_count() or 2) // jobs)

    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="mutants.") as scratch:
        copies = queue.Queue()
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            for copy in pool.map(lambda i: Copy(scratch, i, test_jobs), range(jobs)):
                copies.put(copy)
            first = copies.get()
            built, passed = first.build_and_test()
            if not (built and passed):
                sys.exit("mutants: the unchanged tree does not pass its tests")
            copies.put(first)

            def attempt(mutant):
                copy = copies.get()
                try:
                    return try_mutant(copy, mutant)
                finally:
                    copies.put(copy)

            results = {}
            futures = {pool.submit(attempt, m): m for m in mutants}
            for future in concurrent.futures.as_completed(futures):
                mutant = futures[future]
                results[mutant["name"]] = future.result()
                mark = " (equivalent)" if "equivalent" in mutant else ""
                print(f"{results[mutant['name']]:>17}  {mutant['name']}{mark}",
                      flush=True)

    counted = [m for m in mutants if "equivalent" not in m
               and results[m["name"]] in ("killed", "survived")]
    killed = sum(results[m["name"]] == "killed" for m in counted)
    print()
    for m in mutants:
        if "equivalent" not in m and results[m["name"]] == "survived":
            print(f"survived: {m['name']} in {m['file']}: {m['why']}")
        if "equivalent" in m and results[m["name"]] == "killed":
            print(f"killed, though marked equivalent: {m['name']}")
    rate = 100.0 * killed / len(counted) if counted else 100.0
    print(f"{killed} of {len(counted)} mutants killed ({rate:.0f}%), "
          f"{len(mutants) - len(counted)} equivalent or not applicable, "
          f"in {time.monotonic() - started:.0f} s")
    return 0 if killed == len(counted) else 1


if __name__ == "__main__":
    sys.exit(main())
