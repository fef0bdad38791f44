#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metadata with the tools
# software centres and desktops go by; skips (77) when neither is installed.
# Usage: validate-desktop.sh ENTRY.desktop METAINFO.xml
set -euo pipefail
entry=$1 metainfo=$2
ran=0
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry"
  ran=1
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo"
  ran=1
fi
((ran)) || { echo "neither desktop-file-validate nor appstreamcli is installed"; exit 77; }
