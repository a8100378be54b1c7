# Sourced by every script: where things are.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
# What is dear to make and alike for every checkout: the emulator, a clean Wine prefix, locales, lint verdicts.
cache=${KLBACKUP_CACHE:-$build/cache}
jobs=${KLBACKUP_JOBS:-$(nproc)}
emulator=$cache/qemu/usr/bin/qemu-i386

kernel_runs_32_bit() {
    /usr/lib/wine/wine --version >/dev/null 2>&1
}
