# Sourced by the art tools' build scripts: the one way every generator is compiled.
# compile_tool REPO OUT SOURCE... [-lLIB]: tools/ and the repository root on the include path.
# No -march=native or -ffast-math: the outputs must come out byte-identical on every run.
compile_tool() {
  repo=$1 out=$2
  shift 2
  g++ -std=c++20 -O2 -Wall -Wextra -I"$repo/tools" -I"$repo" -o "$out" "$@"
}
