#!/usr/bin/env bash
# The crash campaign on saves: the game's real load and save (tv_crash_driver) on a real data folder.
#
#   crash_campaign.sh <bin dir> walk <mode>          every write-path call of one save, in one mode
#   crash_campaign.sh <bin dir> random [kills] [seed] a save loop killed at random times
#
# Modes (see CrashShim.cpp): kill-before, kill-after, fail-one, fail-all, fail-one-nospace,
# fail-all-nospace, short-writes. After each run the game is launched again: the progress must be
# the old or the new one, never lost; a save reported done must load; the settings must read; and
# saving must work again. The walk covers a save over an earlier one, a first save, the load that
# finishes a save stopped just before its rename, the pause record's write, and a first launch from
# no data folder at all (whose folder must be flushed into the folder that holds it).
set -uo pipefail

bin=$1
what=$2
driver=$bin/tv_crash_driver
shim=$bin/tv_crash_shim.so
work=$(mktemp -d "${TMPDIR:-/tmp}/tv-crash.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The shim is preloaded ahead of the sanitizer runtime; leaks of a killed process mean nothing.
shim_asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:detect_leaks=0"

OLD=100
NEW=200
AFTER=300
losses=0
points=0

# The driver without the shim: prints its lines.
game() { "$driver" "$@" 2>/dev/null; }

under_shim() {  # <folder> <at> <mode> <count file> <driver args...>
  local folder=$1 at=$2 mode=$3 count=$4
  shift 4
  ASAN_OPTIONS=$shim_asan LD_PRELOAD=$shim TV_CRASH_DIR=$folder TV_CRASH_AT=$at TV_CRASH_MODE=$mode \
    TV_CRASH_COUNT_FILE=$count TV_CRASH_TRACE=$work/trace "$driver" "$folder" "$@" 2>/dev/null
}

# "<call> <file>" of call <n> in the last count.
call_name() { sed -n "s/^$1 //p" "$work/calls"; }

# "load <code> coins <n>" -> "<code> <n>"
loaded() { game "$1" load | sed -n 's/^load \([0-9]*\) coins \(-\?[0-9]*\)$/\1 \2/p' | tail -1; }

loss() {
  losses=$((losses + 1))
  echo "LOSS: $*"
}

walk() {
  local mode=$1
  for start in previous first; do
    local base=$work/base-$start
    mkdir -p "$base"
    if [ "$start" = previous ] && ! game "$base" save $OLD | grep -q '^save 301$'; then
      echo "the earlier save failed without faults"
      exit 1
    fi
    # How many write-path calls one save makes.
    local probe=$work/probe
    rm -rf "$probe" && cp -a "$base" "$probe"
    if ! under_shim "$probe" 0 "$mode" "$work/count" save $NEW | grep -q '^save 301$'; then
      echo "the save failed under the shim without faults"
      exit 1
    fi
    local calls
    calls=$(cat "$work/count")
    cp "$work/count" "$work/count-$start"
    cp "$work/trace" "$work/calls"
    echo "$mode, $start save: $calls write-path calls"
    for ((n = 1; n <= calls; n++)); do
      points=$((points + 1))
      local run=$work/run-$n
      rm -rf "$run" && cp -a "$base" "$run"
      local out reported=no
      out=$(under_shim "$run" "$n" "$mode" /dev/null save $NEW)
      grep -q '^save 301$' <<<"$out" && reported=yes
      local state coins
      read -r state coins <<<"$(loaded "$run")"
      local at="$mode at call $n ($(call_name "$n")) of the $start save"
      if [ "$reported" = yes ]; then
        [ "$state" = 401 ] && [ "$coins" = $NEW ] || loss "$at: reported done, then loaded $state with $coins coins"
      elif [ "$start" = previous ]; then
        [ "$state" = 401 ] && { [ "$coins" = $OLD ] || [ "$coins" = $NEW ]; } ||
          loss "$at: loaded $state with $coins coins, not the old or the new progress"
      else
        [ "$state" = 403 ] || { [ "$state" = 401 ] && [ "$coins" = $NEW ]; } ||
          loss "$at: loaded $state with $coins coins, neither no save nor the new one"
      fi
      # Whatever the fault left, the next launch saves and loads again.
      if ! game "$run" save $AFTER | grep -q '^save 301$' || [ "$(loaded "$run")" != "401 $AFTER" ]; then
        loss "$at: the next launch could not save again"
      fi
      rm -rf "$run"
    done
  done
  walk_recovery "$mode"
  walk_pause "$mode"
  walk_first_launch "$mode"
  echo "$mode: $points crash points, $losses losses"
}

# "intact" when the settings read as the file itself, "damaged" when the last good copy stood in.
settings_of() { game "$1" load | sed -n 's/^settings //p' | tail -1; }

# The pause record goes into the settings beside the save's check value: each of its calls is
# walked, and the save must still load with the settings whole.
walk_pause() {
  local mode=$1 base=$work/base-previous
  local probe=$work/probe calls n
  rm -rf "$probe" && cp -a "$base" "$probe"
  if ! under_shim "$probe" 0 "$mode" "$work/count" pause 42 | grep -q '^pause 1$'; then
    echo "the pause record could not be stored under the shim without faults"
    exit 1
  fi
  calls=$(cat "$work/count")
  cp "$work/trace" "$work/calls"
  echo "$mode, pause record: $calls write-path calls"
  for ((n = 1; n <= calls; n++)); do
    points=$((points + 1))
    local run=$work/run-$n state coins
    rm -rf "$run" && cp -a "$base" "$run"
    : "$(under_shim "$run" "$n" "$mode" /dev/null pause 42)"
    local at="$mode at call $n ($(call_name "$n")) of the pause record"
    [ "$(settings_of "$run")" = intact ] || loss "$at: the settings no longer read"
    read -r state coins <<<"$(loaded "$run")"
    [ "$state" = 401 ] && [ "$coins" = $OLD ] || loss "$at: loaded $state with $coins coins, not the saved progress"
    if ! game "$run" save $AFTER | grep -q '^save 301$' || [ "$(loaded "$run")" != "401 $AFTER" ]; then
      loss "$at: the next launch could not save again"
    fi
    rm -rf "$run"
  done
}

# A first launch from nothing: the data folder is made, the settings' defaults are written and the
# starter data is saved. Each of those calls is walked.
walk_first_launch() {
  local mode=$1 probe=$work/probe-first calls n
  rm -rf "$probe"
  if ! under_shim "$probe" 0 "$mode" "$work/count" first $NEW | grep -q '^save 301$'; then
    echo "the first launch failed under the shim without faults"
    exit 1
  fi
  calls=$(cat "$work/count")
  cp "$work/trace" "$work/calls"
  echo "$mode, first launch: $calls write-path calls"
  # The new folder's entry is durable only once the folder that holds it is flushed.
  awk '$2 == "mkdir" && $3 == "the-folder" {made = 1} made && $2 == "fsync" && $3 == "the-parent" {ok = 1}
       END {exit !ok}' "$work/calls" || loss "$mode: the first launch made the data folder without flushing its parent"
  for ((n = 1; n <= calls; n++)); do
    points=$((points + 1))
    local run=$work/first-$n out reported=no state coins
    rm -rf "$run"
    out=$(under_shim "$run" "$n" "$mode" /dev/null first $NEW)
    grep -q '^save 301$' <<<"$out" && reported=yes
    local at="$mode at call $n ($(call_name "$n")) of a first launch"
    read -r state coins <<<"$(loaded "$run")"
    if [ "$reported" = yes ]; then
      [ "$state" = 401 ] && [ "$coins" = $NEW ] || loss "$at: reported done, then loaded $state with $coins coins"
    else
      [ "$state" = 403 ] || { [ "$state" = 401 ] && [ "$coins" = $NEW ]; } ||
        loss "$at: loaded $state with $coins coins, neither no save nor the new one"
    fi
    [ "$(settings_of "$run")" = intact ] || loss "$at: the settings no longer read"
    if ! game "$run" save $AFTER | grep -q '^save 301$' || [ "$(loaded "$run")" != "401 $AFTER" ]; then
      loss "$at: the next launch could not save again"
    fi
    rm -rf "$run"
  done
}

# A save killed at its last rename leaves its temporary file under the stored check value; the next
# load renames it into place. Each of that load's calls is walked too.
walk_recovery() {
  local mode=$1 base=$work/base-previous pending=$work/base-pending
  local calls n
  calls=$(cat "$work/count-previous")
  for ((n = calls; n >= 1; n--)); do
    rm -rf "$pending" && cp -a "$base" "$pending"
    : "$(under_shim "$pending" "$n" kill-before /dev/null save $NEW)"
    [ -e "$pending/vyx1.dat.tmp" ] && break
  done
  if [ ! -e "$pending/vyx1.dat.tmp" ]; then
    echo "no save left a pending temporary file"
    exit 1
  fi
  local probe=$work/probe
  rm -rf "$probe" && cp -a "$pending" "$probe"
  : "$(under_shim "$probe" 0 "$mode" "$work/count" recover)"
  calls=$(cat "$work/count")
  cp "$work/trace" "$work/calls"
  echo "$mode, load finishing a pending save: $calls write-path calls"
  for ((n = 1; n <= calls; n++)); do
    points=$((points + 1))
    local run=$work/run-$n state coins
    rm -rf "$run" && cp -a "$pending" "$run"
    : "$(under_shim "$run" "$n" "$mode" /dev/null recover)"
    read -r state coins <<<"$(loaded "$run")"
    [ "$state" = 401 ] && { [ "$coins" = $OLD ] || [ "$coins" = $NEW ]; } ||
      loss "$mode at call $n ($(call_name "$n")) of the load finishing a pending save: loaded $state with $coins coins"
    if ! game "$run" save $AFTER | grep -q '^save 301$' || [ "$(loaded "$run")" != "401 $AFTER" ]; then
      loss "$mode at call $n ($(call_name "$n")) of the load finishing a pending save: the next launch could not save again"
    fi
    rm -rf "$run"
  done
}

# Kills a save loop at random times; each launch must find at least the last save reported done
# and at most the one under way.
random_kills() {
  local kills=${1:-500} seed=${2:-$$}
  RANDOM=$seed
  local folder=$work/random
  mkdir -p "$folder"
  game "$folder" save 1 >/dev/null
  local have=1
  for ((k = 1; k <= kills; k++)); do
    points=$((points + 1))
    "$driver" "$folder" loop $((have + 1)) >"$work/out" 2>/dev/null &
    local pid=$!
    sleep "0.$(printf %03d $((RANDOM % 400)))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    local done_at tried
    done_at=$(awk '/^saving /{n=$2} /^save 301$/{d=n} END{print d+0}' "$work/out")
    tried=$(awk '/^saving /{n=$2} END{print n+0}' "$work/out")
    [ "$done_at" -gt 0 ] || done_at=$have
    [ "$tried" -gt 0 ] || tried=$have
    local state coins
    read -r state coins <<<"$(loaded "$folder")"
    if [ "$state" != 401 ] || [ "$coins" -lt "$done_at" ] || [ "$coins" -gt "$tried" ]; then
      loss "kill $k: loaded $state with $coins coins; done up to $done_at, tried $tried"
      game "$folder" save "$have" >/dev/null
    else
      have=$coins
    fi
  done
  echo "random kills (seed $seed): $points kills, $losses losses, progress reached $have"
}

case $what in
  walk) walk "$3" ;;
  random) random_kills "${3:-500}" "${4:-$$}" ;;
  *) echo "usage: $0 <bin dir> walk <mode> | random [kills] [seed]"; exit 2 ;;
esac
[ "$losses" -eq 0 ]
