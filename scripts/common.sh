# What ./play, ./test and .ci/run share. Source it; it leaves the current folder alone.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "tumbletile: $1" >&2
    exit "${2:-1}"
}

# packages_of SECTION... lists the packages under those headings of packages.txt.
packages_of() {
    awk -v wanted=" $* " '
        match($0, /^# \[[a-z]+\]/) { inside = index(wanted, " " substr($0, 4, RLENGTH - 4) " ") }
        inside && /^[a-z0-9]/ { print $1 }' "$root/packages.txt"
}

# install_packages SECTION... installs those of the sections' packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that the equivalents of packages.txt are installed." >&2
        return
    fi

    local installed missing as_root=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(packages_of "$@" | grep -vxFf <(echo "$installed"))
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || echo "Could not refresh the package lists; trying the old ones." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" || fail "could not install the packages"
}

# build PRESET [TARGET...] configures on first use, then builds with progress shown.
build() (
    local preset=$1 log
    shift
    cd "$root"
    if [[ ! -f build/$preset/build.ninja ]]; then
        echo "Preparing the $preset build. The first one takes some minutes."
        log=$(cmake --preset "$preset" 2>&1) || {
            echo "$log" >&2
            fail "could not configure the $preset build"
        }
    fi
    cmake --build --preset "$preset" ${1:+--target "$@"} || fail "the $preset build failed"
)
