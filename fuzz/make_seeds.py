#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the seed corpora of the fuzz targets: the worked examples of
docs/valueio.md and the cases of the library's past faults, each as one
input file in corpus/<target>/. Run it again after changing the cases
below; the files it writes are committed, so building or fuzzing never
needs it.

The input layouts are those described at the top of print_fuzzer.cpp and
prompt_fuzzer.cpp."""

import re
import struct
from pathlib import Path

CORPUS = Path(__file__).resolve().parent / "corpus"


def value_bytes(kind, v):
    """The eight value bytes of the print target for a value of a kind."""
    formats = {"double": "<d", "float": "<f", "i8": "<b", "u8": "<B",
               "i16": "<h", "u16": "<H", "i32": "<i", "u32": "<I",
               "bits": "<Q"}
    return struct.pack(formats[kind], v).ljust(8, b"\0")


def print_seed(kind, v, letters, label="", text="", decimal=""):
    return (value_bytes(kind, v) + letters.encode() + b"\0" + label.encode() +
            b"\0" + text.encode() + b"\0" + decimal.encode())


def decimal_seed(decimal, letters):
    """A real given as a decimal, for both real kinds."""
    return print_seed("double", 0, letters, decimal=decimal)


def prompt_seed(calls, stdin, text="steel", run=None):
    """calls: (label, letters, default, unit) each; run: (power, byte, place),
    a run of 2**power bytes inserted at place/256 of the input."""
    power, byte, place = run if run else (255, 0, 0)
    out = bytes([len(calls) - 1, power, byte, place])
    for label, letters, default, unit in calls:
        out += struct.pack("<d", default)
        for field in (letters, label, unit):
            out += field.encode("latin-1") + b"\0"
    return out + text.encode() + b"\0" + stdin


PRINT = {
    # Classification: every letters of its worked table.
    **{f"cf-{i:02d}": print_seed("double", 1.5, letters) for i, letters in enumerate([
        "c", "s", "d", "i", "u", "hd", "hu", "ld", "lu", "f", "lf", "e", "le",
        "g", "Lf", "%.2lf\n", "du", "fd", "hlu", "hf", "hlf", "l", "lx", "ls",
        "lc", "", "x", "h", "hl", "%5.2f sec", "%5.2f s", "%d items",
        "%.3lf in", "D", "LD", "hhd", "lld", "lge"])},
    # Decimals: the worked results.
    "ndp-1": print_seed("double", 1.0, "lf"),
    "ndp-0": print_seed("double", 0.0, "lf"),
    "ndp-quarter": print_seed("double", 0.25, "lf"),
    "ndp-minus-quarter": print_seed("double", -0.25, "lf"),
    "ndp-0.3": print_seed("double", 0.3, "lf"),
    "ndp-0.1+0.2": print_seed("double", 0.1 + 0.2, "lf"),
    "ndp-third": print_seed("double", 1 / 3, "lf"),
    "ndp-two-thirds": print_seed("double", 2 / 3, "lf"),
    "ndp-pi": print_seed("double", 3.14159, "lf"),
    "ndp-1234.5678": print_seed("double", 1234.5678, "lf"),
    "ndp-123456789.123": print_seed("double", 123456789.123, "lf"),
    "ndp-1e-12": print_seed("double", 1e-12, "lf"),
    "ndp-5e-10": print_seed("double", 5e-10, "lf"),
    "ndp-1e-9": print_seed("double", 1e-9, "lf"),
    "ndp-1.5e-9": print_seed("double", 1.5e-9, "lf"),
    "ndp-1e20-lf": print_seed("double", 1e20, "lf"),
    "ndp-1e20-le": print_seed("double", 1e20, "le"),
    "ndp-1234.5678-le": print_seed("double", 1234.5678, "le"),
    "ndp-1234.5678-lg": print_seed("double", 1234.5678, "lg"),
    "ndp-float-0.1": print_seed("float", 0.1, "f"),
    "ndp-float-1234.5678": print_seed("float", 1234.5678, "f"),
    "ndp-float-hlf": print_seed("float", 0.1, "hlf"),
    "ndp-F": print_seed("double", 0.125, "lF"),
    # Printing: the edge cases.
    "vpr-1234567.5": print_seed("double", 1234567.5, "lf"),
    "vpr-minus-1234.5": print_seed("double", -1234.5, "lf"),
    "vpr-1234": print_seed("double", 1234.0, "lf"),
    "vpr-label": print_seed("double", 1234.5, "lf", label="Width"),
    "vpr-long-minus-123456": print_seed("i32", -123456, "ld"),
    "vpr-long-minus-1234567": print_seed("i32", -1234567, "ld"),
    "vpr-int-minus-32768": print_seed("i16", -32768, "d"),
    "vpr-uint-65535": print_seed("u16", 65535, "u"),
    "vpr-int-plus": print_seed("i16", 12345, "+d"),
    "vpr-byte-minus-100": print_seed("i8", -100, "hd"),
    "vpr-ubyte-200": print_seed("u8", 200, "hu"),
    "vpr-string": print_seed("double", 0, "s", text="12345"),
    "vpr-le-0.0125": print_seed("double", 0.0125, "le"),
    "vpr-le-minus-0.0125": print_seed("double", -0.0125, "le"),
    "vpr-le-12345": print_seed("double", 12345, "le"),
    "vpr-le-12000": print_seed("double", 12000, "le"),
    "vpr-le-0.5": print_seed("double", 0.5, "le"),
    "vpr-le-5": print_seed("double", 5, "le"),
    "vpr-float-e-0.0125": print_seed("float", 0.0125, "e"),
    "vpr-lg-1234567": print_seed("double", 1234567, "lg"),
    "vpr-feet": print_seed("double", 1.5, "lf feet"),
    "vpr-in": print_seed("double", 1.5, "lf in"),
    "vpr-newline-after": print_seed("double", 1234.5, "lf\n"),
    "vpr-newline-before": print_seed("double", 1234.5, "\nlf"),
    "vpr-width": print_seed("double", 1234.5678, "%10.2lf"),
    "vpr-invalid": print_seed("double", 1.0, "x", label="Speed"),
    "vpr-text-like-the-error-line": print_seed("double", 0, "s", text="vpr ERROR\n"),
    # Past faults: buffers too small, formats that do not fit the value,
    # engineering text of zeros, subnormals, infinities and NaNs.
    "fault-1e30": print_seed("double", 1e30, "lf"),
    "fault-1e300": print_seed("double", 1e300, "lf"),
    "fault-text-over-40": print_seed("double", 0, "s", text="x" * 60),
    "fault-max": print_seed("double", 1.7976931348623157e308, "lf"),
    "fault-lx": print_seed("u32", 0xDEADBEEF, "lx"),
    "fault-d-items": print_seed("i16", 7, "d items"),
    "fault-sec": print_seed("double", 1.5, "%5.2f sec"),
    "fault-Lf": print_seed("double", 1.5, "%Lf"),
    "fault-star": print_seed("i16", 7, "%*d"),
    "fault-two": print_seed("i16", 7, "%d %d"),
    "fault-n": print_seed("i16", 7, "%n d"),
    "fault-ln": print_seed("double", 1.5, "%lf%ln"),
    "fault-positional": print_seed("i32", 7, "%1$ld"),
    "fault-huge-width": print_seed("double", 1.5, "%99999999lf"),
    "fault-long-string": print_seed("double", 0, "%s", text="x" * 200),
    "fault-zero-le": print_seed("double", 0.0, "le"),
    "fault-minus-zero-le": print_seed("double", -0.0, "le"),
    "fault-minus-zero-lf": print_seed("double", -0.0, "lf"),
    "fault-subnormal": print_seed("bits", 1, "le"),
    "fault-largest-subnormal": print_seed("bits", 0x000FFFFFFFFFFFFF, "le"),
    "fault-float-subnormal": print_seed("u32", 1, "e"),
    "fault-inf": print_seed("double", float("inf"), "le"),
    "fault-minus-inf": print_seed("double", float("-inf"), "lf feet"),
    "fault-nan": print_seed("bits", 0x7FF8000000000001, "lf"),
    "fault-nan-payload": print_seed("bits", 0xFFF4000000000ABC, "lE in"),
    "fault-float-nan": print_seed("u32", 0x7FC00123, "f"),
    "fault-float-max-e": print_seed("float", 3.4028234663852886e38, "e"),
    "fault-tail-digits": print_seed("double", 2, "lf 12345"),
    "fault-tail-point": print_seed("double", 1234567, "lfabc.x"),
    # Grouping takes the number's own text only: never the tail, the words
    # around a format's conversion, or a hexadecimal or octal text.
    "group-tail-point": print_seed("double", 1234.5, "lf in."),
    "group-tail-digit": print_seed("i16", 1234, "d m2"),
    "group-long-tail-digit": print_seed("i32", 123456, "ld mm2"),
    "group-format-digits-after": print_seed("i16", 1234, "%d/1000"),
    "group-format-point-after": print_seed("double", 1234.5, "%.2lf."),
    "group-format-words-before": print_seed("double", 1234.5, "No. 12345: %.1lf"),
    "group-hex": print_seed("u16", 0x86A0, "%X u"),
    "group-octal": print_seed("u32", 0o1234567, "%lo lu"),
    "group-hex-real": print_seed("double", 1024.0, "%.0a lf"),
    # A mantissa that would read 1000 is 1 of the next exponent.
    "thousand-1e21": print_seed("double", 1e21, "le"),
    "thousand-minus-1e21": print_seed("double", -1e21, "le"),
    "thousand-999.9999999999": print_seed("double", 999.9999999999, "le"),
    "thousand-float-1e-6": print_seed("float", 1e-6, "e"),
    "thousand-feet": print_seed("double", 999.9999999999, "lf feet"),
    "tiny-negative": print_seed("double", float.fromhex("-0x1.9136a3049494ap-377"), "lf"),
    # Reals as decimals, at the tolerance and at ties, where a text misses
    # by about the tolerance or rounds either way.
    **{f"decimal-{i:02d}": decimal_seed(decimal, letters) for i, (decimal, letters) in enumerate([
        ("0.1234567895", "lf"), ("0.0000000005", "lf"), ("0.0000000015", "lf"),
        ("2.5e-10", "le"), ("1.0000000005", "lf"), ("9.9999999995", "lf"),
        ("999.9999999995", "le"), ("999999.9999996", "le"), ("0.5", "lf"),
        ("2.5", "lg"), ("0.125", "le"), ("8388608.5", "lf"), ("16777217", "f"),
        ("0.30000000000000004", "lf"), ("1e-9", "lg"), ("123456789.123", "lg"),
        ("3.4028235e38", "e"), ("1.7976931348623157e308", "le"),
        ("4.9406564584124654e-324", "lE"), ("1e-45", "g"), ("-0.0000000005", "lf")])},
}

KEYWAY = [("Shaft diameter", "lf", 1.0, "in"), ("Key width", "lf", 0.25, "in"),
          ("Key height", "lf", 0.3, "in")]
D = KEYWAY[0]

PROMPT = {
    # The prompt's worked example and edge cases.
    "vin-empty": prompt_seed([D], b"\n"),
    "vin-2.5": prompt_seed([D], b"2.5\n"),
    "vin-abc": prompt_seed([D], b"abc\n"),
    "vin-blank-3": prompt_seed([D], b" 3\n"),
    "vin-1.5x": prompt_seed([D], b"1.5x\n"),
    "vin-count": prompt_seed([("Count", "d", 5.0, "")], b"\n"),
    "vin-no-label": prompt_seed([("", "d", 5.0, "")], b"\n"),
    "vin-char": prompt_seed([("Answer", "c", 89.0, "")], b" n\n"),
    "vin-char-empty": prompt_seed([("Answer", "c", 89.0, "")], b"\n"),
    "vin-string-empty": prompt_seed([("Material", "s", 0, "in")], b"\n"),
    "vin-string-brass": prompt_seed([("Material", "s", 0, "in")], b"  brass \n"),
    "vin-string-cr": prompt_seed([("Material", "s", 0, "in")], b"brass\r\n"),
    "vin-int-2.9": prompt_seed([("N", "d", 2.9, "")], b"\n"),
    "vin-int-minus-1.7": prompt_seed([("N", "d", -1.7, "")], b"\n"),
    "vin-ubyte-minus-1": prompt_seed([("N", "hu", -1.0, "")], b"\n"),
    "vin-ubyte-300": prompt_seed([("N", "hu", 300.0, "")], b"\n"),
    "vin-float-0.1": prompt_seed([("X", "f", 0.1, "")], b"\n"),
    "vin-12abc": prompt_seed([("N", "d", 0, "")], b"12abc\n"),
    "vin-70000": prompt_seed([("N", "d", 0, "")], b"70000\n"),
    "vin-uint-minus-1": prompt_seed([("N", "u", 0, "")], b"-1\n"),
    "vin-byte-200": prompt_seed([("N", "hd", 0, "")], b"200\n"),
    "vin-ubyte-answer-minus-1": prompt_seed([("N", "hu", 0, "")], b"-1\n"),
    "vin-i-010": prompt_seed([("N", "i", 0, "")], b"010\n"),
    "vin-i-hex": prompt_seed([("N", "i", 7, "")], b"0x1F\n"),
    "vin-grouped": prompt_seed([("N", "d", 12345.0, "")], b"12,345\n"),
    "vin-percent": prompt_seed([("X", "%.3lf", 1, "")], b"2.5\n"),
    "vin-le": prompt_seed([("X", "le", 1, "")], b"2.5e3\n"),
    "vin-blanks": prompt_seed([D], b"     \n"),
    "vin-end-of-input": prompt_seed(KEYWAY, b""),
    "vin-invalid": prompt_seed([("Speed", "x", 1, "in"), D], b"2.5\n"),
    "vin-crlf": prompt_seed([D], b"2.5\r\n"),
    # Answers read whole: grouped, engineering and fraction forms, and the
    # numbers that run on unreadably.
    "vin-fractions": prompt_seed(KEYWAY, b"1-1/4\n5/16\n1 1/4\n"),
    "vin-grouped-real": prompt_seed(KEYWAY, b"1,234.5\n-12,345,678\n1,000 in\n"),
    "vin-engineering": prompt_seed(KEYWAY, b"12.5 E-3\n1 E21\n500 E-3 m\n"),
    "vin-runs-on": prompt_seed(KEYWAY, b"1,5\n1/0\n1/4/8\n"),
    "vin-integer-forms": prompt_seed([("N", "u", 7, ""), ("N", "ld", 7, ""), ("N", "d", 7, "")],
                                     b"1,200\n1/4\n12.5\n"),
    "vin-float-forms": prompt_seed([("X", "f", 1, ""), ("X", "e", 1, ""), ("X", "g", 1, "")],
                                   b"1/3\n12.5 E-3\n16,777,217\n"),
    "vin-cut-number": prompt_seed(KEYWAY, b"1" * 45 + b"\n2.5" + b" " * 40 + b"x\n\n"),
    "vin-utf8-cut": prompt_seed([("Material", "s", 0, "")], "ä".encode() * 25 + b"\n"),
    # Past faults: integers that overflow, reals that are not decimal or not
    # finite, long lines, long units.
    **{f"fault-overflow-{letters}": prompt_seed([("N", letters, 0, "")],
                                                b"99999999999999999999\n")
       for letters in ["c", "hd", "hu", "d", "u", "ld", "lu"]},
    "fault-overflow-negative": prompt_seed([("N", "ld", 0, "")], b"-99999999999999999999\n"),
    "fault-inf": prompt_seed([D], b"inf\n"),
    "fault-nan": prompt_seed([D], b"nan\n"),
    "fault-hex-real": prompt_seed([D], b"0x1F\n"),
    "fault-1e999": prompt_seed([D], b"1e999\n"),
    "fault-float-1e39": prompt_seed([("X", "f", 1, "")], b"1e39\n"),
    "fault-1e-400": prompt_seed([D], b"1e-400\n"),
    "fault-long-line": prompt_seed(KEYWAY, b"1.5" + b"7" * 1000 + b"\n2\n"),
    "fault-megabyte-line": prompt_seed(KEYWAY, b"2\n0.5\n0.5\n", run=(20, ord("9"), 0)),
    "fault-megabyte-blanks": prompt_seed(KEYWAY, b"2\n0.5\n0.5\n", run=(20, ord(" "), 128)),
    "fault-long-unit": prompt_seed([("Length", "lf", 1.0, "u" * 100)], b"2\n"),
    "fault-long-string": prompt_seed([("Material", "s", 0, "")], b"x" * 60 + b"\n\n"),
    "fault-unterminated-text": prompt_seed([("Material", "s", 0, ""), ("Material", "s", 0, "")],
                                           b"\nbrass\n", text="x" * 40),
    "fault-nul": prompt_seed(KEYWAY, b"2\0x\n\0" + b"3\n0.5\n"),
    "fault-invalid-utf8": prompt_seed(KEYWAY, b"\xff\xfe0.5\n0.5\xc3\x28\n\xc3"),
    "fault-cr-alone": prompt_seed(KEYWAY, b"2\r3\n4\r"),
    "fault-no-line-end": prompt_seed(KEYWAY, b"2\n0.5"),
    "fault-keyway": prompt_seed(KEYWAY, b"2\n0.5\n0.5\n"),
    "fault-domain": prompt_seed(KEYWAY, b"1\n2\n\n"),
    "fault-huge-default": prompt_seed([("N", "ld", 1e300, ""), ("X", "f", 1e39, "")], b"\n\n"),
    "fault-nan-default": prompt_seed([("N", "d", float("nan"), ""),
                                      ("X", "f", float("nan"), "")], b"\n\n"),
}


def write(target, seeds):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        (folder / re.sub(r"[^A-Za-z0-9._-]", "_", name)).write_bytes(data)


if __name__ == "__main__":
    write("print", PRINT)
    write("prompt", PROMPT)
