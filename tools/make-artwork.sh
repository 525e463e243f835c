#!/bin/sh
# Redraws the editor's images in Editor/resources with ImageMagick. The PNG
# files are kept in the repository; run this only to change the artwork.
# All are 8-bit RGBA, not interlaced, without metadata.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
out="$top/Editor/resources"
im=/usr/bin/convert
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
font_light=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

# Logo, 172 x 65: a footswitch on the left, the maker's name and the product.
$im -size 172x65 xc:none \
    -fill '#1d3557' -draw 'roundrectangle 0,0 171,64 10,10' \
    -fill '#e9c46a' -draw 'circle 30,32 30,14' \
    -fill '#1d3557' -draw 'circle 30,32 30,22' \
    -fill '#f1faee' -draw 'circle 30,32 30,27' \
    -font "$font" -pointsize 19 -fill '#f1faee' -annotate +56+30 'Velloway' \
    -font "$font_light" -pointsize 12 -fill '#e9c46a' -annotate +57+49 'TRAMVEL EDITOR' \
    -strip -define png:exclude-chunks=date,time PNG32:"$out/logo.png"

# icon <file> <colour> <frame> <arrow>: 22 x 17, a rounded frame open on one
# side and an arrow pointing right.
icon() {
    $im -size 22x17 xc:none -fill none -stroke "$2" -strokewidth 2 \
        -draw "$3" -draw "$4" \
        -fill "$2" -stroke none -draw "$5" \
        -strip -define png:exclude-chunks=date,time PNG32:"$out/$1"
}
import_frame='path "M 8,2 L 17,2 Q 20,2 20,5 L 20,12 Q 20,15 17,15 L 8,15"'
import_arrow='line 1,8.5 11,8.5'
import_head='polygon 10,4.5 15,8.5 10,12.5'
export_frame='path "M 14,2 L 5,2 Q 2,2 2,5 L 2,12 Q 2,15 5,15 L 14,15"'
export_arrow='line 8,8.5 17,8.5'
export_head='polygon 16,4.5 21,8.5 16,12.5'

icon import_light.png '#303030' "$import_frame" "$import_arrow" "$import_head"
icon export_light.png '#303030' "$export_frame" "$export_arrow" "$export_head"
icon import_dark.png '#e8e8e8' "$import_frame" "$import_arrow" "$import_head"
icon export_dark.png '#e8e8e8' "$export_frame" "$export_arrow" "$export_head"
