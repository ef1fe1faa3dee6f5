#!/usr/bin/env bash
# A real game killed with SIGKILL soon after a player action finds the action on its next start:
# a daily gift claimed, coins collected, a floor built. The gift is also killed at random moments
# around its save: the next start must find it paid once or still offered, never lost or doubled.
# usage: kill_after_action.sh <tower binary> <asset dir> [random gift kills (default 3)]
# Prints one line per kill and the totals.
set -u
tower=$1
assets=$2
randomKills=${3:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
export SDL_AUDIODRIVER=dummy

run() { "$tower" --headless --assets "$assets" "$@" >/dev/null 2>&1; }

# A tower as a new game leaves it, then: yesterday's gift counted (so today's is due: day 2 of the
# streak, 600 coins on two floors), no special-floor offer after it, and the restaurant's first
# product sold (150 coins to collect).
run --frames 5 --data-dir "$work/base" || fail "the first start failed"
rm -f "$work/base/.lock"
python3 - "$work/base" <<'PY'
import json, sys
d = sys.argv[1]
s = json.load(open(d + '/settings.json'))
s['lastLaunchDate']['l'] -= 86400
# The special-floor offer that follows a gift rests on the last days of its period.
s['shopSalePeriodBegin']['l'] -= 5 * 86400
json.dump(s, open(d + '/settings.json', 'w'))
w = json.load(open(d + '/gameWorld.dat'))
w['shops'][1]['products'][0].update(status=4, startTime=1000)
json.dump(w, open(d + '/gameWorld.dat', 'w'), indent=1)
PY

# What a folder's files say: coins floors giftPaidToday streak lastLaunchDate
state() {
    python3 - "$1" <<'PY'
import json, sys, time
d = sys.argv[1]
w = json.load(open(d + '/gameWorld.dat'))
s = json.load(open(d + '/settings.json'))
last = s['lastLaunchDate']['l']
print(w['totalCoins'], len(w['shops']), int(w.get('dailyGiftPaidDay') == last), s['dailyGiftCounter']['i'])
PY
}

# Scripted taps (points from the bottom left, the tower scrolled to its roof): the gift's OK, the
# restaurant (collect), the roof (new floor), then Apartment.
gift="--tap 30:96,75"
collect="--tap 90:160,150"
roof="--tap 150:125,280"
apartment="--tap 190:86,212"

# Starts a real-time game on a copy of the base and kills it `delay` seconds after the frame of its
# last action: seconds of the wall clock and, on a loaded machine where frames run late, of the
# game's own clock too (the game prints each frame's number as it begins).
killed() {
    local dir=$1 frame=$2 delay=$3
    shift 3
    rm -rf "$dir"
    cp -r "$work/base" "$dir"
    "$tower" --headless --scroll 1 --print-frames --data-dir "$dir" --assets "$assets" "$@" >"$dir.frames" 2>/dev/null &
    local pid=$!
    waitFrame() {
        while kill -0 "$pid" 2>/dev/null && ! grep -qx "frame $1" "$dir.frames" 2>/dev/null; do sleep 0.01; done
    }
    waitFrame $((frame + 1))
    sleep "$delay"
    waitFrame $((frame + 1 + $(python3 -c "print(int(float('$delay') * 60))")))
    kill -9 "$pid"
    wait "$pid" 2>/dev/null
}

kills=0
# case|last action's frame|taps|coins floors paid streak expected on the next start
while IFS='|' read -r what frame taps want; do
    # shellcheck disable=SC2086
    killed "$work/$what" "$frame" 2 $taps
    kills=$((kills + 1))
    got=$(state "$work/$what")
    echo "kill 2 s after the $what: found '$got' (coins floors giftPaid streak)"
    [ "$got" = "$want" ] || fail "the $what: the next start finds '$got', not '$want'"
done <<CASES
gift|30|$gift|8600 2 1 2
collect|90|$gift $collect|8750 2 1 2
build|190|$gift $collect $roof $apartment|6500 3 1 2
CASES

# The gift killed at random moments from its tap to well after its save: the next start finds it
# paid (8600 coins) or still owed; an owed gift is offered again and paying it gives 8600, once.
paid=0 owed=0
for i in $(seq "$randomKills"); do
    delay=$(python3 -c "import random; print(round(random.uniform(0, 1.6), 3))")
    killed "$work/random" 30 "$delay" $gift
    kills=$((kills + 1))
    got=$(state "$work/random")
    case "$got" in
        "8600 2 1 2") paid=$((paid + 1)) ;;
        "8000 2 0 2")
            owed=$((owed + 1))
            # The next start offers it again: claim it there (no scrolling: the dialog is the same).
            rm -f "$work/random/.lock"
            run --frames 60 --data-dir "$work/random" $gift
            again=$(state "$work/random")
            [ "$again" = "8600 2 1 2" ] || fail "an owed gift paid on the next start gives '$again'"
            ;;
        *) fail "gift killed ${delay}s after its tap: found '$got'" ;;
    esac
    # And a start after that pays nothing more.
    run --frames 60 --data-dir "$work/random"
    after=$(state "$work/random")
    [ "$after" = "8600 2 1 2" ] || fail "a later start changed the gift: '$after'"
    echo "kill ${delay}s after the gift: $( [ "$got" = "8600 2 1 2" ] && echo paid || echo 'owed, paid once on the next start')"
done
echo "kill-after-action: $kills kills; gift at random moments: $paid found paid, $owed found still owed, 0 lost, 0 doubled"
exit $failed
