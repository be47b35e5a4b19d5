# Sourced by the scripted sessions: puts the checks they share (session_checks.py) on
# Python's path, so each session's Python can read back traces, trees and screenshots
# alike.
session_lib="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export PYTHONPATH="$session_lib${PYTHONPATH:+:$PYTHONPATH}"
