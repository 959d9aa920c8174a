#!/usr/bin/env bash
# Runs a test program on a virtual X server of its own (1280 x 1024, 24
# bits) and ends with its status: programs that open windows then run side
# by side without sharing a display, its pointer or its clients.
#
#   own_x_server.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
x_server_screen=1280x1024x24
# shellcheck source=x_server.sh
source "$(dirname "$0")/x_server.sh"
trap x_servers_end EXIT
x_server_start DISPLAY || { echo "$0: no X server" >&2; exit 1; }
export DISPLAY
status=0
"$@" || status=$?
exit "$status"
