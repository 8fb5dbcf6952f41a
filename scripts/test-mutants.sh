#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The mutation tests' share of make test: 40 of the mutants that the rules
# make, drawn by a fixed seed, each planted in a scratch tree and tried on
# the tests. Fails when fewer of those that build are killed than the bar
# of scripts/mutants.py asks for. A whole run, every mutant, is
# scripts/mutants.py --generate (docs/develop.md says how long it takes).
# JOBS= caps the cores it takes.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "=== mutants ==="
cores=${JOBS:-$(nproc)}
python3 scripts/mutants.py --generate --sample 40 --cores "$cores" --jobs $(((cores + 1) / 2))
