# shellcheck shell=bash
# The set-up that scripts/play and scripts/test share. Sourced, not run.

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")

# Prints the packages needed to "play", or to "test".
needed_packages() {
  awk -v purpose="$1" '/^[^#]/ && NF && ($2 != "test" || purpose == "test") { print $1 }' \
    "$root/scripts/packages.txt"
}

is_installed() {
  [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed* ]]
}

# Installs what is missing to "play", or to "test".
install_packages() {
  local package missing=() as_root=()
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    return
  fi
  for package in $(needed_packages "$1"); do
    is_installed "$package" || missing+=("$package")
  done
  if ((${#missing[@]} == 0)); then
    return
  fi
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Some packages are missing. Please run this as root: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  # One unreachable package source need not stop the install from the others.
  "${as_root[@]}" apt-get update -qq || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Without apt nothing was installed, so say what to look for.
explain_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "Please install your system's equivalents of these Debian packages:" >&2
    needed_packages "$1" | xargs | fold --spaces >&2
  fi
}

# Makes a preset's folder ready to "play", or to "test": prepare PURPOSE PRESET [CMAKE OPTION...]
prepare() {
  local purpose=$1 preset=$2 output
  shift 2
  install_packages "$purpose"
  if ! output=$(cmake -S "$root" --preset "$preset" "$@" 2>&1); then
    echo "$output" >&2
    explain_packages "$purpose"
    exit 1
  fi
}

# Each compiler needs most of a gigabyte, so a machine with many cores and little memory runs fewer.
job_count() {
  awk -v cores="$(nproc)" '/^MemTotal/ { jobs = int($2 / 1000000) }
    END { print (jobs < 1 ? 1 : jobs < cores ? jobs : cores) }' /proc/meminfo
}
