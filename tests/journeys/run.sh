#!/usr/bin/env bash
# Runs a script, or a folder's scripts in order, each in a new process but all as the same player.
# Usage: run.sh PLAYTEST JOURNEY
set -euo pipefail

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
[[ -d $2 ]] && scripts=("$2"/*.play) || scripts=("$2")
for script in "${scripts[@]}"; do
    "$1" script "$script" --data-dir "$data"
done
