#!/bin/sh
# Writes a help2man include with every command's own --help (its options and examples).
#   man_commands.sh <korvo-tavrel-cli> <output>
set -eu
cli=$1
out=$2
{
  echo "[COMMANDS]"
  for command in list show check backup restore export import set speed rename copy select watch run autoswitch library \
    "library list" "library show" "library save" "library load" "library rename" "library remove" \
    "library import" "library export"; do
    echo ".SS $command"
    echo ".nf"
    # shellcheck disable=SC2086 # "library save" is a command and its subcommand
    "$cli" $command --help | sed -e 's/\\/\\e/g' -e 's/^\./\\\&./'
    echo ".fi"
  done
} >"$out"
# The per-game profiles section, written once beside this script.
cat "$(dirname "$0")/per_game_profiles.h2m" >>"$out"
