#!/usr/bin/env bash
# Runs lintian on the package cpack made; any error fails. Skips (77) when
# lintian is not installed.
# Usage: lintian.sh DIR VERSION
set -euo pipefail
command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }
lintian --fail-on error --display-info "$1/scribant_$2_$(dpkg --print-architecture).deb"
