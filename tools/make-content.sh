#!/usr/bin/env bash
# Rebuilds every picture and sound of the game from its text source:
#   tools/art/*.txt     -> content/art/*.png       (artgen)
#   tools/sounds/*.txt  -> content/sounds/*.wav and content/music/*.ogg (soundgen)
#   tools/captions/*.txt -> content/art/captions/NAME_N.png, one per line (captions)
# The tools are built in build-tools/. Everything is first written to
# build-tools/content/; content/ is only touched when every source converted
# cleanly, so a broken source never leaves the game with half its files.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-tools"
staging="$build/content"
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4

mkdir -p "$build"
cmake -S "$root/tools" -B "$build" -DCMAKE_BUILD_TYPE=Release > "$build/configure.log" 2>&1 ||
  { cat "$build/configure.log"; echo "make-content: configuring the tools failed" >&2; exit 1; }
cmake --build "$build" -j "$jobs" > "$build/build.log" 2>&1 ||
  { cat "$build/build.log"; echo "make-content: building the tools failed" >&2; exit 1; }

rm -rf "$staging"
mkdir -p "$staging/art" "$staging/sounds" "$staging/music" "$staging/captions"
cd "$root"  # so messages name sources as tools/art/NAME.txt
"$build/artgen" "$staging/art" tools/art/*.txt
"$build/soundgen" "$staging" tools/sounds/*.txt
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
for source in tools/captions/*.txt; do
  "$build/captions" "$source" "$font" "$staging/captions" > /dev/null
done

# Replace only the files made from a source; anything else in content/ is left alone
# (and named, in case it is left over from a source that was removed).
for source in "$root"/tools/art/*.txt; do
  name=$(basename "$source" .txt)
  rm -f "$root/content/art/$name.png" "$root"/content/art/"$name"_[0-9]*.png
done
for source in "$root"/tools/sounds/*.txt; do
  name=$(basename "$source" .txt)
  rm -f "$root/content/sounds/$name.wav" "$root/content/music/$name.wav" "$root/content/music/$name.ogg"
done
for kind in art sounds music; do
  mkdir -p "$root/content/$kind"
  find "$staging/$kind" -maxdepth 1 -type f -exec cp {} "$root/content/$kind"/ \;
  for file in "$root/content/$kind"/*.png "$root/content/$kind"/*.wav "$root/content/$kind"/*.ogg; do
    if [ -e "$file" ] && [ ! -e "$staging/$kind/$(basename "$file")" ]; then
      echo "make-content: content/$kind/$(basename "$file") is not made from any source (left alone)"
    fi
  done
done

# The captions folder is made whole from tools/captions.
rm -rf "$root/content/art/captions"
cp -r "$staging/captions" "$root/content/art/captions"

count() { find "$root/content/$1" -maxdepth 1 -type f -name "$2" | wc -l; }
bytes=$(find content/art content/sounds content/music -maxdepth 1 -type f \( -name '*.png' -o -name '*.wav' -o -name '*.ogg' \) \
          -printf '%s\n' | awk '{ total += $1 } END { printf "%.2f MB", total / 1048576 }')
echo "make-content: $(count art '*.png') pictures, $(count art/captions '*.png') captions, $(count sounds '*.wav') sounds, $(count music '*.ogg') music loops;" \
     "$bytes in all"
