# Sourced by the build.sh of each art tool folder (tools/NAME/): that folder as $here, the
# repository root as $root, a scratch folder $tmp removed on exit, and compile_tool.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
. "$root/tools/common/compile.sh"
