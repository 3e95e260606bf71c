#!/usr/bin/env bash
# A close request ends the program on a busy machine: RUNS times (default 25), the window is
# started beside two busy loops at normal priority and three at the lowest, and gets one close
# request one second after its title appears (as soon as it appears, every other run: while it
# is still starting); the program must have ended within 5 s.
#   close_under_load_test.sh COMMAND...   (build/ui/triangle30)      RUNS=50 for more
set -euo pipefail

# shellcheck source=check_lib.sh
source "$(dirname "$0")/check_lib.sh"
# shellcheck source=../scripts/xvfb-lib.sh
source "$(dirname "$0")/../scripts/xvfb-lib.sh"
start_xvfb
runs=${RUNS:-25}

# The busy loops end by themselves, whatever becomes of this script.
busy=()
for nice in 0 0 19 19 19; do
    nice -n "$nice" timeout $((runs * 20 + 60)) sh -c 'while :; do :; done' &
    busy+=($!)
done
trap 'kill "${busy[@]}" ${app:-} $xvfb_pid 2>/dev/null || true' EXIT

title=$(${TRIANGLE30_DESCRIBE:-$(dirname "$0")/../build/form/describe} | /usr/bin/python3 -c \
    'import json, sys; print(json.load(sys.stdin)["title"])')
stayed=0
slowest=0
for run in $(seq "$runs"); do
    LANG=bg_BG.UTF-8 "$@" &
    app=$!
    wid=""
    for _ in $(seq 400); do
        wid=$(xdotool search --pid "$app" --name "^$title\$" 2>/dev/null | head -n 1 || true)
        [ -n "$wid" ] && break
        sleep 0.05
    done
    [ -n "$wid" ] || { fail "run $run: no window appeared"; continue; }
    sleep $((run % 2))
    /usr/bin/python3 "$(dirname "$0")/close_request.py" "$wid"
    start=$(date +%s%N)
    for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$app" 2>/dev/null; then
        stayed=$((stayed + 1))
        kill "$app"
    else
        elapsed=$((($(date +%s%N) - start) / 1000000))
        [ "$elapsed" -gt "$slowest" ] && slowest=$elapsed
    fi
    wait "$app" 2>/dev/null || true
done
echo "close under load: $stayed of $runs runs still open 5 s after the request; slowest end ${slowest} ms"
check_eq "every close request ends the program on a busy machine" 0 "$stayed"
if [ "$failures" -eq 0 ]; then echo "all checks passed"; exit 0; fi
echo "$failures checks failed"
exit 1
