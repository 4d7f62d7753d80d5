#!/usr/bin/env bash
# precompiled_header.sh SOURCE_DIR BINARY_DIR COMPILER... compiles a precompiled header, then writes beside it, in NAME.pch.sum, a
# checksum of what the header holds that leaves out where the checkout lies. The header itself records its absolute
# paths, so ccache, told to hash the checksum in its place (CCACHE_PCH_EXTSUM), can give a checkout the objects compiled
# in another; their sanitizer reports may then name that checkout's copy of a header. The precompiled header itself is
# not shared: CMake names it with its absolute path, and clang checks the paths that it records.
set -euo pipefail
source_dir=$1 binary_dir=$2
shift 2

output= emits=
for ((i = 1; i <= $#; i++)); do
    case ${!i} in
    -o) output=${@:i+1:1} ;;
    -emit-pch) emits=1 ;;
    esac
done
[[ -n $emits && -n $output ]] || exec "$@"
rm -f "$output.sum"
"$@"

# The same command past ccache, preprocessing only and keeping the definitions.
preprocess=()
shift
while (($# > 0)); do
    case $1 in
    -o | -MT | -MF) shift ;;
    -MD) ;;
    -c) preprocess+=(-E -P -dD) ;;
    -Xclang)
        if [[ ${2:-} == -emit-pch ]]; then
            shift
        else
            preprocess+=("$1")
        fi
        ;;
    *) preprocess+=("$1") ;;
    esac
    shift
done
{
    printf '%s\n' "${preprocess[@]}"
    "${preprocess[@]}"
} | sed -e "s|$binary_dir||g" -e "s|$source_dir||g" | sha256sum >"$output.sum.new"
mv "$output.sum.new" "$output.sum"
