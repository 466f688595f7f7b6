#!/bin/sh
# The mean number of days a vacated club post stays vacant, over many seeds
# of the coach market: the first appointment of each run of
#   careertool market --days DAYS --vacate 1 --seed S   (S = 1..SEEDS)
# usage: market_vacancy.sh CAREERTOOL GAME_DIR [SEEDS] [DAYS]
tool=$1
game=$2
seeds=${3:-100}
days=${4:-60}
if [ -z "$tool" ] || [ -z "$game" ]; then
    echo "usage: $0 CAREERTOOL GAME_DIR [SEEDS] [DAYS]" >&2
    exit 2
fi
seed=1
while [ "$seed" -le "$seeds" ]; do
    "$tool" --game "$game" market --days "$days" --vacate 1 --seed "$seed" |
        grep -v ': national side ' | grep -m 1 ' appoints ' || echo "unfilled"
    seed=$((seed + 1))
done | awk -v days="$days" '
    /unfilled/ { unfilled++; next }
    { sub(/ days$/, ""); total += $NF; runs++ }
    END {
        printf "runs: %d, filled: %d, unfilled after %d days: %d\n", runs + unfilled, runs, days, unfilled + 0
        if (runs > 0) printf "mean days vacant: %.2f\n", total / runs
    }'
