#!/usr/bin/env bash
# Fuzzes the save file's reader with clang's libFuzzer: any bytes must load
# without a fault and read back as the record they loaded. Not part of the
# test run. Runs for the given seconds (default 300), starting from the
# damaged records in tests/shell/saveCorpus; an input that fails is written
# to build/fuzz/ (add it to the corpus once it is mended).
set -eu
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --fuzz
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed; the fuzz target needs clang and libFuzzer" >&2
  exit 1
fi
seconds=${1:-300}
out=build/fuzz
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I. -Itests \
  tests/fuzz/SaveReaderFuzz.cpp tests/support/SaveRoundTrip.cpp \
  shell/PlayerDataLines.cpp shell/SaveFileFormat.cpp engine/Files.cpp engine/Log.cpp \
  -o "$out/save_reader_fuzz"
cp tests/shell/saveCorpus/* "$out/corpus/"
"$out/save_reader_fuzz" -max_total_time="$seconds" -max_len=8192 -artifact_prefix="$out/" "$out/corpus"
