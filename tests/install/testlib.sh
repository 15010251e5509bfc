# Shared by the install tests: a scratch folder removed at exit (after the script's own
# on_exit), and fail, which says why and ends the test.
set -euo pipefail
scratch=$(mktemp -d)
on_exit() { :; }
trap 'on_exit; rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
