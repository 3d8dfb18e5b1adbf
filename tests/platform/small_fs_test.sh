#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

# Runs the full-disk test of the settings store on a real file system small
# enough to fill: a 64 KB tmpfs, mounted in a mount namespace of this run's
# own, so nothing outside sees it and it goes when the run ends. Mounting
# needs root; elsewhere the test is skipped (status 77) and the same test
# runs in test_platform with a limit on file sizes instead.
#
# Usage: small_fs_test.sh PATH/TO/test_platform
set -euo pipefail
program=${1:?usage: small_fs_test.sh PATH/TO/test_platform}

if [ "$(id -u)" -ne 0 ] || ! command -v unshare >/dev/null; then
    echo "SKIP: mounting a small file system needs root and unshare"
    exit 77
fi
exec unshare --mount --propagation private bash -c '
    dir=$(mktemp -d)
    trap "umount \"\$dir\" 2>/dev/null; rmdir \"\$dir\"" EXIT
    if ! mount -t tmpfs -o size=64k,mode=0700 quarrion-small "$dir"; then
        echo "SKIP: this machine does not let the test mount a file system"
        exit 77
    fi
    df -k "$dir"
    QUARRION_SMALL_FS=$dir "$1" --gtest_filter="IniStoreFullDisk.*" --gtest_also_run_disabled_tests=0
' small-fs "$program"
