#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the seed corpus of fuzz_front_ends into corpus/front_ends/: the
examples of docs/valueio.md (The typed C++ front end, The C interface) and
the edge cases of every type, one input file each. Run it again after
changing the cases below; the files are committed, so fuzzing never needs
it.

The input layout is the one described at the top of front_ends_fuzzer.cpp."""

import re
import struct
from pathlib import Path

CORPUS = Path(__file__).resolve().parent / "corpus" / "front_ends"

KINDS = {"char": 0, "string": 1, "i8": 2, "u8": 3, "i16": 4, "u16": 5,
         "i32": 6, "u32": 7, "float": 8, "double": 9, "i64": 10, "u64": 11}
FORMATS = {"char": "<B", "string": "<B", "i8": "<b", "u8": "<B", "i16": "<h",
           "u16": "<H", "i32": "<i", "u32": "<I", "float": "<f", "double": "<d",
           "i64": "<q", "u64": "<Q", "bits": "<Q"}
NULL_LABEL, NULL_TAIL = 1, 2


def seed(kind, value=0, stdin=b"\n", letters="", label="", tail="", unit="",
         text="", decimal="", flags=0, packed_as=None):
    """packed_as: how the eight value bytes hold value, when not as the
    kind's own type (raw bits, or a double for the C vin's default)."""
    raw = struct.pack(FORMATS[packed_as or kind], value).ljust(8, b"\0")
    fields = (letters, label, tail, unit, text, decimal)
    return (bytes([KINDS[kind], flags]) + raw +
            b"".join(f.encode("latin-1") + b"\0" for f in fields) + stdin)


SEEDS = {
    # The examples of docs/valueio.md and of the headers' comments.
    "ask-pieces": seed("u16", 12, b"1200\n", label="Pieces"),
    "ask-length": seed("double", 0.75, b"2.5\n", label="Length", unit="m"),
    "ask-shaft": seed("double", 1.0, b"\n", letters="lf", label="Shaft diameter", unit="in"),
    "show-width": seed("double", 1234.5, b"", label="Width", tail=" in\n"),
    "show-engineering": seed("double", 0.0125, b"", tail=" m", letters="le"),
    "show-stock": seed("double", 3000.0, b"", label="Stock", tail=" m\n"),
    "ask-material": seed("string", 0, b"  brass \n", label="Material", text="steel", unit="in"),
    "ask-material-empty": seed("string", 0, b"\n", label="Material", text="steel"),
    "c-vin-shaft": seed("double", 1.0, b"2.5\n", letters="lf", label="Shaft diameter",
                        unit="in"),
    "c-vpr-lf-newline": seed("double", 1234.5, letters="lf\n", label="Shaft diameter"),
    "c-ndp-quarter": seed("double", 0.25, letters="lf"),
    # Null labels, tails and units count as empty.
    "null-label": seed("i32", -1234567, b"42\n", label="ignored", flags=NULL_LABEL),
    "null-tail": seed("double", 1.5, b"\n", tail="ignored", unit="ignored", flags=NULL_TAIL),
    "null-both": seed("string", 0, b"x\n", text="t", flags=NULL_LABEL | NULL_TAIL),
    # Tails and units are never letters: "%", "e", digits and commas in them.
    "tail-feet": seed("double", 1.5, tail=" feet", unit="feet", letters="lf feet"),
    "tail-percent": seed("i16", 7, tail=" %d %n %s", unit="%s", letters="%d items"),
    "tail-digits": seed("double", 1234567.0, tail="12345,6", letters="lf 12345"),
    "tail-e": seed("float", 1.5, tail="E", unit="e", letters="fe"),
    # Every type at its edges.
    "char-y": seed("char", ord("Y"), b" n\n", label="Answer", letters="c"),
    "char-empty": seed("char", ord("Y"), b"\n", label="Answer", letters="c"),
    "i8-min": seed("i8", -128, b"200\n", letters="hd"),
    "u8-max": seed("u8", 255, b"-1\n", letters="hu"),
    "i16-min": seed("i16", -32768, b"70000\n", letters="d"),
    "u16-max": seed("u16", 65535, b"12,345\n", letters="u"),
    "i32-min": seed("i32", -2147483648, b"99999999999999999999\n", letters="ld"),
    "u32-max": seed("u32", 4294967295, b"-99999999999999999999\n", letters="lu"),
    "i64-min": seed("i64", -9223372036854775808, b"9223372036854775808\n"),
    "u64-max": seed("u64", 18446744073709551615, b"18,446,744,073,709,551,616\n"),
    "i64-grouped": seed("i64", 1234567890123, b"-1,234\n", label="Count", tail=" pieces"),
    "float-tenth": seed("float", 0.1, b"1e39\n", letters="f"),
    "float-max": seed("float", 3.4028234663852886e38, b"3.4028235e38\n", letters="e"),
    "float-subnormal": seed("float", 1, b"1e-45\n", letters="g", packed_as="u32"),
    "double-max": seed("double", 1.7976931348623157e308, b"1e999\n", letters="lg"),
    "double-subnormal": seed("double", 1, b"1e-400\n", letters="le", packed_as="bits"),
    "double-minus-zero": seed("double", -0.0, b"-0\n", letters="lf"),
    "double-inf": seed("double", float("inf"), b"inf\n", letters="lf"),
    "double-nan": seed("double", 0x7FF8000000000001, b"nan\n", letters="lE in",
                       packed_as="bits"),
    "float-nan-payload": seed("float", 0x7FA00001, b"abc\n", letters="f", packed_as="u32"),
    "decimal-tie": seed("double", 0, b"\n", letters="lf", decimal="0.0000000005"),
    "decimal-float-tie": seed("float", 0, b"\n", letters="f", decimal="16777217"),
    "decimal-engineering": seed("double", 0, b"\n", letters="le", decimal="999.9999999995"),
    # Defaults that the C vin converts: beyond a type's range, fractions.
    "vin-default-fraction": seed("i16", 2.9, b"\n", letters="d", packed_as="double"),
    "vin-default-negative": seed("u8", -1.0, b"\n", letters="hu", packed_as="double"),
    "vin-default-huge": seed("i32", 1e300, b"\n", letters="ld", packed_as="double"),
    "vin-default-float-huge": seed("float", 1e39, b"\n", letters="f", packed_as="double"),
    # Letters that name no kind, and formats.
    "letters-none": seed("double", 1.0, b"2\n", letters="x", label="Speed"),
    "letters-empty": seed("double", 1.0, b"2\n", letters=""),
    "letters-format": seed("double", 1234.5678, b"\n", letters="%10.2lf"),
    "letters-format-star": seed("i16", 7, b"\n", letters="%*d"),
    "letters-format-n": seed("i16", 7, b"\n", letters="%n d"),
    "letters-string": seed("string", 0, b"\n", letters="s", text="x" * 39),
    # Standard input at its edges.
    "input-end": seed("double", 1.0, b"", letters="lf"),
    "input-crlf": seed("double", 1.0, b"2.5\r\n", letters="lf"),
    "input-cr-alone": seed("i16", 1, b"2\r3\n", letters="d"),
    "input-no-line-end": seed("double", 1.0, b"0.5", letters="lf"),
    "input-nul": seed("char", ord("a"), b"\0x\n", letters="c"),
    "input-long-line": seed("double", 1.0, b"1.5" + b"7" * 1000 + b"\n", letters="lf"),
    "input-long-string": seed("string", 0, b"y" * 60 + b"\n", text="steel", letters="s"),
    "input-invalid-utf8": seed("string", 0, b"\xff\xfe\xc3\x28\n", text="x", letters="s"),
}


if __name__ == "__main__":
    CORPUS.mkdir(parents=True, exist_ok=True)
    for name, data in SEEDS.items():
        (CORPUS / re.sub(r"[^A-Za-z0-9._-]", "_", name)).write_bytes(data)
