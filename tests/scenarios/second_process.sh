#!/bin/sh
# Two processes of the driver on one data folder, the device's clock set back a day between them, across the turn of
# the day and of the weekly challenge's week. A new process is a launch after a restart of the machine, which cannot
# know how much time passed: the game's day holds, and nothing is paid again, reset or refilled.
# Usage: second_process.sh DRIVE
set -eu
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

stored() {
    for key in lives_InventoryItem coins_InventoryItem DAILY_MULTIPLE_REWARDS_SAVE_KEY DAILY_REWARDS_SAVE_KEY \
        FORTUNE_WHEEL_SAVE_KEY weekly-challenge-data; do
        echo "pref $key"
    done
}

# A life lost, the day's gift taken, the wheel's free spin and some of the week's challenge, early on a Monday.
{
    cat <<'SCRIPT'
set game-data 30
home
lose
home
tap DailyRewardButton
tap ClaimDailyGift
wait 1.5
tap Close
home
tap FortuneWheelButton
tap SpinButton
wait 16
home
amend weekly-challenge-data currentWeeklyChallengeCollectables 3
wait 1
SCRIPT
    stored
} | "$drive" --data "$work/data" --now 2026-03-09T00:20:00 >"$work/first"

# Early on the Sunday before, the day's gift and the wheel are opened again.
{
    cat <<'SCRIPT'
home
tap DailyRewardButton
until WatchDailyVideo
gone ClaimDailyGift
tap Close
home
tap FortuneWheelButton
until SpinButton
wait 2
tap Close
home
wait 5
SCRIPT
    stored
    echo clean
} | "$drive" --data "$work/data" --now 2026-03-08T00:25:00 >"$work/second" || status=1

diff "$work/first" "$work/second" || status=1
exit ${status:-0}
