#!/usr/bin/env bash
# Fails when a C++ file is not laid out as .clang-format says; run
# `clang-format -i FILE` on the files it names.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
