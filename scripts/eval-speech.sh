#!/bin/sh
# Speech evaluation: synthesizes the command and non-command sets with several voices, speeds
# and conditions, runs them through `aerolocution-host recognize` (push-to-talk and listening
# paths) and prints the figures per condition.
#   scripts/eval-speech.sh [--subset N] [--host PATH]   (N: every Nth item, for quick runs)
# Audio is cached under build/speech-eval; rerunning only decodes again.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
host="$root/build/release/host/aerolocution-host"
subset=1
while [ $# -gt 0 ]; do
  case "$1" in
    --subset) subset=$2; shift 2 ;;
    --host) host=$2; shift 2 ;;
    *) echo "usage: $0 [--subset N] [--host PATH]" >&2; exit 2 ;;
  esac
done
[ -x "$host" ] || { echo "eval: no host at $host (build aerolocution-host first)" >&2; exit 1; }
"$root/scripts/install-deps.sh" "$root/scripts/packages-eval.txt"
for tool in flite text2wave espeak-ng sox python3; do
  command -v "$tool" >/dev/null || { echo "eval: $tool is missing" >&2; exit 1; }
done
cache="$root/build/speech-eval"
eval_py="$root/scripts/eval/speech_eval.py"
jobs=3

python3 "$eval_py" plan "$cache" "$host" --subset "$subset"
xargs -P "$jobs" -n 40 python3 "$eval_py" make "$cache" < "$cache/jobs.txt"
python3 "$eval_py" batches "$cache"
start=$(date +%s)
ls "$cache"/batches/*.txt | xargs -P "$jobs" -I{} sh -c '
  batch={}; mode=$(basename "$batch" | cut -d_ -f1); option=""
  [ "$mode" = listen ] && option=--listen
  xargs "$1" recognize $option < "$batch" > "${batch%.txt}.out" 2>"${batch%.txt}.log"' sh "$host"
echo "decoding took $(( $(date +%s) - start )) s"
python3 "$eval_py" score "$cache"
