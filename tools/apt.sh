# Sourced by setup.sh and test.sh: install_missing installs Debian packages
# that are not installed yet, through sudo unless already root.
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# install_missing [apt-get options] -- package...: installs those not yet
# installed, refreshing the package lists only when apt cannot find them.
install_missing() {
  local options=()
  while [ "$1" != "--" ]; do options+=("$1"); shift; done
  shift
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    $sudo apt-get install -y "${options[@]}" "${missing[@]}" ||
      { $sudo apt-get update && $sudo apt-get install -y "${options[@]}" "${missing[@]}"; }
  fi
}
