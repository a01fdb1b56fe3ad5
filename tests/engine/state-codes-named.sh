#!/usr/bin/env bash
# The engine's state codes are named once (engine/Codes.h): no source may set or compare
# PendingOp, LastKey or AngleUnit with a bare text, where a misspelling would compile.
# Usage: state-codes-named.sh ENGINE_DIR
set -uo pipefail
found=$(grep -nE '\b(PendingOp|LastKey|AngleUnit)\s*(==|!=|=)\s*"' "$1"/*.cpp "$1"/*.h)
if [[ -n "$found" ]]; then
    echo "state codes written as bare texts; name them in Codes.h:"
    echo "$found"
    exit 1
fi
echo "every state code is named"
