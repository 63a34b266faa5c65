# The start of every script: goes to the project's root, and installs what is missing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
[ -n "${TQ_SKIP_SETUP:-}" ] || scripts/setup

# quietly COMMAND... shows the command's output only when it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || { printf '%s\n' "$output" >&2; return 1; }
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    echo "== Building the $preset preset"
    quietly cmake --preset "$preset"
    quietly cmake --build --preset "$preset" ${1:+--target "$@"}
}
