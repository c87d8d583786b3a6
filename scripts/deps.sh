#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  # The linker (cmake/Tessaly.cmake): cheaper than the default for the many links.
  lld
  # The layering check (scripts/check_layers.py) and the packages' generators.
  python3
  qt6-base-dev
  libxlsxwriter-dev libzip-dev
  # Delimited text of the imports, RFC 4180 (framework/app).
  libcsv-dev
  # gzip bodies of HTTP answers (framework/net).
  zlib1g-dev
  # Secrets kept in the company database are sealed with it (framework/crypto).
  libsodium-dev
  # The PCB worksheets are XSLT style sheets over the worksheet document (framework/xml).
  libxslt1-dev
  # JSON that keeps member order, 64-bit integers and exact number text.
  nlohmann-json3-dev
  # The ISO 3166-1 country list built into fw_base.
  iso-codes
  libgtest-dev libgmock-dev libbenchmark-dev
  firebird3.0-server-core firebird-dev libfbclient2
  # The server the database tests also run through (scripts/fbserver.sh),
  # and Firebird's command-line tools (isql-fb, gfix, gbak).
  firebird3.0-server firebird3.0-utils
  # The window's smoke test runs the program on a virtual X display
  # (xvfb-run needs xauth); screenshots are drawn with these fonts.
  xvfb xauth fonts-dejavu-core
  # Reports: their PDFs are checked with the poppler tools, and the names
  # they print come in Latin, Chinese and Tamil script.
  poppler-utils fonts-wqy-microhei fonts-lohit-taml
  # The screens' icons, read at run time from a freely licensed icon theme
  # (framework/ui/UI.Icons.h), and the SVG icon engine that draws them.
  breeze-icon-theme libqt6svg6
  # Charts of the screens (the claim history, the pay sheet's claims).
  qt6-charts-dev libqt6opengl6-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
# Set inside sudo, which would drop it: the server package asks no questions then.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
