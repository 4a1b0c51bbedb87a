#!/usr/bin/env bash
# Installs what is missing (the bench also needs pdftotext, to compare the
# text of the PDF files its two sides print), builds and runs the bench.
# Names given (db, filing, startup, print, w2print, miscprint, screens, fire)
# run only those rows.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
PACKAGES+=(poppler-utils)
install_missing
build --target tarnwell_bench
export QT_QPA_PLATFORM=offscreen
exec "$BUILD/tarnwell_bench" "$@"
