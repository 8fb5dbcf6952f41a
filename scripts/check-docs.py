#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Runs every example of the documentation and fails when one prints anything
# other than what it shows. An example is an "sh" block right after the line
# "<!-- example -->" (invisible on GitHub), followed by the "text" block of
# what it prints on standard output, byte for byte:
#
#   <!-- example -->
#   ```sh
#   printf '1200\n2.5\n' | build/examples/cut_list
#   ```
#
#   ```text
#   Pieces [12] ? Length [0.75 m] ? ...
#   ```
#
# Each example runs under bash with errexit and pipefail, with no terminal, in
# a scratch folder of its own that holds the links given with --link, and
# with the folders given with --path ahead of PATH.
#
# Every link of the files to a file of the tree, and to a heading of it
# ("geometry.md", "packaging.md#windows"), must lead to one that is there, so
# that a section moved to another file leaves no link behind. Links out of the
# tree ("https://...") are not followed.
#   check-docs.py [--path DIR]... [--link NAME=TARGET]... FILE...
import argparse
import difflib
import os
import re
import subprocess
import sys
import tempfile

MARKER = "<!-- example -->"
FENCE = re.compile(r"^```(\w*)\s*$")


class Example:
    def __init__(self, path, line, command, output):
        self.path, self.line = path, line
        self.command, self.output = command, output


def read_block(lines, i, path, language):
    """The text of the fenced block that opens at lines[i], and the index
    after its closing fence."""
    opening = FENCE.match(lines[i]) if i < len(lines) else None
    if not opening or opening.group(1) != language:
        sys.exit(f"{path}:{i + 1}: an example needs a ```{language} block here")
    body = []
    for j in range(i + 1, len(lines)):
        if lines[j].rstrip("\n") == "```":
            return "".join(body), j + 1
        body.append(lines[j])
    sys.exit(f"{path}:{i + 1}: the block is never closed")


def examples_in(path):
    with open(path, encoding="utf-8") as f:
        lines = f.readlines()
    found = []
    i = 0
    while i < len(lines):
        if lines[i].strip() != MARKER:
            i += 1
            continue
        start = i + 1
        command, i = read_block(lines, start, path, "sh")
        while i < len(lines) and lines[i].strip() == "":
            i += 1
        output, i = read_block(lines, i, path, "text")
        found.append(Example(path, start + 1, command, output))
    return found


LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
HEADING = re.compile(r"^#{1,6}\s+(.*?)\s*#*\s*$")


def prose_lines(path):
    """(number, line) of each line outside the fenced blocks of a file."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    fenced = False
    for number, line in enumerate(lines, 1):
        if line.lstrip().startswith("```"):
            fenced = not fenced
        elif not fenced:
            yield number, line


def anchors_of(path):
    """The anchors of a Markdown file's headings, as GitHub makes them: the
    text in lower case, without punctuation, blanks made hyphens, and "-1",
    "-2" after a heading that repeats one before it."""
    anchors, seen = set(), {}
    for _, line in prose_lines(path):
        heading = HEADING.match(line)
        if not heading:
            continue
        text = re.sub(r"[`*]|<[^>]*>", "", heading.group(1)).lower()
        slug = re.sub(r"[^\w\- ]", "", text).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        anchors.add(slug if count == 0 else f"{slug}-{count}")
    return anchors


def broken_links(path):
    """The links of a file that lead to no file or no heading of the tree."""
    broken = []
    for number, line in prose_lines(path):
        for target in LINK.findall(line):
            if re.match(r"^[a-z]+:", target):
                continue
            file, _, anchor = target.partition("#")
            linked = os.path.normpath(os.path.join(os.path.dirname(path), file)) if file else path
            if not os.path.exists(linked):
                broken.append(f"{path}:{number}: {target}: no file {linked}")
            elif anchor and (not linked.endswith(".md") or anchor not in anchors_of(linked)):
                broken.append(f"{path}:{number}: {target}: no heading '{anchor}' in {linked}")
    return broken


def run(example, paths, links):
    with tempfile.TemporaryDirectory() as scratch:
        for name, target in links:
            link = os.path.join(scratch, name)
            os.makedirs(os.path.dirname(link), exist_ok=True)
            os.symlink(os.path.abspath(target), link)
        env = dict(os.environ)
        env["PATH"] = os.pathsep.join(
            [os.path.abspath(p) for p in paths] + [env.get("PATH", "")])
        env["LC_ALL"] = "C"
        result = subprocess.run(
            ["bash", "-e", "-o", "pipefail", "-c", example.command],
            cwd=scratch, env=env, stdin=subprocess.DEVNULL,
            capture_output=True, timeout=60, start_new_session=True)
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--path", action="append", default=[])
    parser.add_argument("--link", action="append", default=[])
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    links = [tuple(spec.split("=", 1)) for spec in args.link]

    broken = [b for path in args.files for b in broken_links(path)]
    for line in broken:
        print(line)
    examples = [e for path in args.files for e in examples_in(path)]
    if not examples:
        sys.exit("check-docs: no examples found")
    for path in args.files:
        count = sum(e.path == path for e in examples)
        print(f"check-docs: {path}: {count} examples")
    failed = 0
    for example in examples:
        result = run(example, args.path, links)
        got = result.stdout.decode("utf-8", "replace")
        if result.returncode != 0 or got != example.output:
            failed += 1
            print(f"{example.path}:{example.line}: the example prints "
                  f"otherwise (exit status {result.returncode})")
            print(result.stderr.decode("utf-8", "replace"), end="")
            for line in difflib.unified_diff(
                    example.output.splitlines(True), got.splitlines(True),
                    "shown", "printed"):
                print(line, end="" if line.endswith("\n") else "\n")
    print(f"check-docs: {len(examples) - failed} passed, {failed} failed, "
          f"{len(broken)} broken links")
    return 1 if failed or broken else 0


if __name__ == "__main__":
    sys.exit(main())
