#!/usr/bin/env bash
# Usage: tests/install_test.sh BUILD COMPILER NM
# An installation holds the stripped module, its language file and exactly the headers that a host needs.
set -euo pipefail
host=$(realpath "$(dirname "$0")/../docs/minimal_host.cpp")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/prefix"
cd "$work/prefix"
"$2" -std=c++20 -Iinclude -MMD -MF "$work/included" -o "$work/host.exe" "$host"

diff <(find . ! -type d -printf '%P\n' | sort) \
    <({ printf '%s\n' bin/KLBackup.dll bin/KLBackup.xml && tr ' ' '\n' <"$work/included" | grep '^include/'; } | sort -u)
symbols=$("$3" bin/KLBackup.dll)
[ -z "$symbols" ] || { echo "KLBackup.dll is not stripped" && exit 1; }
