#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, zlib, libpng, libogg, libvorbis, freetype,
# SDL2_ttf) for WebAssembly with emcc, from Debian's source packages, into a cache folder keyed by
# the source versions and this recipe: usage `build-libs.sh CACHE_ROOT`; prints the folder that
# holds include/ and lib/. A folder that is already complete is used as it is.
#
# Every library is compiled from its list of sources (no configure step: SDL2's configure alone
# would run hundreds of checks at seconds each under emcc), niced and two at a time at most.
set -euo pipefail

cache_root="$1"
jobs="${WEB_LIB_JOBS:-2}"
packages=(libsdl2 zlib libpng1.6 libogg libvorbis freetype libsdl2-ttf)

export NODE_PATH=/usr/share/nodejs
recipe_hash="$(sha256sum "$0" | cut -c1-12)"
emcc_version="$(emcc -dumpversion)"

# The versions Debian offers, newest first, for one source package.
offered_versions() {
  apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -u | sort -r -V
}

key_text="emcc $emcc_version recipe $recipe_hash"
for p in "${packages[@]}"; do
  newest="$(offered_versions "$p" | head -n 1)"
  [ -n "$newest" ] || { echo "no source package $p (deb-src entries missing?)" >&2; exit 1; }
  key_text+=" $p=$newest"
done
key="$(printf '%s' "$key_text" | sha256sum | cut -c1-16)"
out="$cache_root/libs-$key"
if [ -f "$out/complete" ]; then
  echo "$out"
  exit 0
fi

work="$cache_root/work-$key"
rm -rf "$work"
mkdir -p "$work/src" "$work/obj" "$work/include/SDL2" "$work/include/ogg" "$work/include/vorbis" "$work/lib"
echo "$key_text" > "$work/key.txt"

# Fetches and unpacks (Debian's patches applied) the newest version whose files the archive
# still has: a security update's files are sometimes missing where its entry is listed.
fetch() {
  local p="$1" v
  for v in $(offered_versions "$p"); do
    if (cd "$work/src" && apt-get source -qq "$p=$v" >/dev/null 2>&1); then
      echo "$p $v" >> "$work/versions.txt"
      return 0
    fi
    echo "source $p=$v could not be fetched; trying an older one" >&2
  done
  echo "no version of source package $p could be fetched" >&2
  exit 1
}
for p in "${packages[@]}"; do fetch "$p"; done
src_dir() { find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1" | head -n 1; }

# compile LIB FLAGS -- SOURCES: every source to an object, `jobs` at a time, into lib$LIB.a.
compile() {
  local lib="$1"; shift
  local flags=()
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  local objdir="$work/obj/$lib"
  mkdir -p "$objdir"
  printf '%s\n' "$@" | nice -n 10 xargs -P "$jobs" -I{} \
    sh -c 'src="$1"; shift; o="$0/$(echo "$src" | tr / _).o"
           emcc -O2 -w "$@" -c "$src" -o "$o" >/dev/null || { echo "failed: $src" >&2; exit 255; }' \
      "$objdir" {} "${flags[@]}"
  emar rcs "$work/lib/lib$lib.a" "$objdir"/*.o
}
compile_in() {  # compile_in DIR LIB FLAGS -- SOURCES (relative to DIR)
  local dir="$1"; shift
  (cd "$dir" && compile "$@")
}

# ---- zlib: its CMake wants a file the dfsg source lacks; the sources are few
z="$(src_dir 'zlib-*')"
compile_in "$z" z -DHAVE_UNISTD_H -DHAVE_STDARG_H -- \
  adler32.c compress.c crc32.c deflate.c gzclose.c gzlib.c gzread.c gzwrite.c infback.c inffast.c \
  inflate.c inftrees.c trees.c uncompr.c zutil.c
cp "$z/zlib.h" "$z/zconf.h" "$work/include/"

# ---- libpng, with its prebuilt default configuration
png="$(src_dir 'libpng1.6-*')"
cp "$png/scripts/pnglibconf.h.prebuilt" "$png/pnglibconf.h"
compile_in "$png" png "-I$work/include" -- \
  png.c pngerror.c pngget.c pngmem.c pngpread.c pngread.c pngrio.c pngrtran.c pngrutil.c pngset.c \
  pngtrans.c pngwio.c pngwrite.c pngwtran.c pngwutil.c
cp "$png/png.h" "$png/pngconf.h" "$png/pnglibconf.h" "$work/include/"

# ---- libogg and libvorbis (the decoder and vorbisfile; no encoder)
ogg="$(src_dir 'libogg-*')"
cat > "$work/include/ogg/config_types.h" <<'H'
#ifndef __CONFIG_TYPES_H__
#define __CONFIG_TYPES_H__
#include <stdint.h>
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
#endif
H
cp "$ogg/include/ogg/ogg.h" "$ogg/include/ogg/os_types.h" "$work/include/ogg/"
compile_in "$ogg" ogg "-I$work/include" -- src/bitwise.c src/framing.c
vorbis="$(src_dir 'libvorbis-*')"
cp "$vorbis/include/vorbis/codec.h" "$vorbis/include/vorbis/vorbisfile.h" "$work/include/vorbis/"
compile_in "$vorbis" vorbis "-I$work/include" -Ilib -- \
  lib/mdct.c lib/smallft.c lib/block.c lib/envelope.c lib/window.c lib/lsp.c lib/lpc.c lib/analysis.c \
  lib/synthesis.c lib/psy.c lib/info.c lib/floor1.c lib/floor0.c lib/res0.c lib/mapping0.c \
  lib/registry.c lib/codebook.c lib/sharedbook.c lib/lookup.c lib/bitrate.c
compile_in "$vorbis" vorbisfile "-I$work/include" -- lib/vorbisfile.c

# ---- freetype: only the modules TrueType and OpenType faces need (and gzip, which its WOFF reader
# calls, on the zlib above)
ft="$(src_dir 'freetype-*')"
cat > "$ft/ftmodule_web.h" <<'H'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
H
compile_in "$ft" freetype -DFT2_BUILD_LIBRARY '-DFT_CONFIG_MODULES_H="ftmodule_web.h"' -DFT_CONFIG_OPTION_SYSTEM_ZLIB \
  "-I$ft" "-I$ft/include" "-I$work/include" -- \
  src/base/ftbase.c src/base/ftbbox.c src/base/ftbitmap.c src/base/ftdebug.c src/base/ftfstype.c \
  src/base/ftgasp.c src/base/ftglyph.c src/base/ftinit.c src/base/ftmm.c src/base/ftstroke.c \
  src/base/ftsynth.c src/base/ftsystem.c src/base/fttype1.c \
  src/autofit/autofit.c src/truetype/truetype.c src/cff/cff.c src/psaux/psaux.c src/psnames/psmodule.c \
  src/pshinter/pshinter.c src/sfnt/sfnt.c src/smooth/smooth.c src/raster/raster.c src/gzip/ftgzip.c
cp -r "$ft/include/freetype" "$ft/include/ft2build.h" "$work/include/"

# ---- SDL2: the sources Emscripten's own port compiles, for this version
sdl="$(src_dir 'libsdl2-[0-9]*')"
sdl_sources=(
  SDL.c SDL_assert.c SDL_dataqueue.c SDL_error.c SDL_guid.c SDL_hints.c SDL_list.c SDL_log.c SDL_utils.c
  atomic/SDL_atomic.c atomic/SDL_spinlock.c
  audio/SDL_audio.c audio/SDL_audiocvt.c audio/SDL_audiodev.c audio/SDL_audiotypecvt.c audio/SDL_mixer.c
  audio/SDL_wave.c audio/emscripten/SDL_emscriptenaudio.c audio/disk/SDL_diskaudio.c
  audio/dummy/SDL_dummyaudio.c
  cpuinfo/SDL_cpuinfo.c dynapi/SDL_dynapi.c
  events/SDL_clipboardevents.c events/SDL_displayevents.c events/SDL_dropevents.c events/SDL_events.c
  events/SDL_gesture.c events/SDL_keyboard.c events/SDL_keysym_to_scancode.c events/SDL_mouse.c
  events/SDL_quit.c events/SDL_scancode_tables.c events/SDL_touch.c events/SDL_windowevents.c
  file/SDL_rwops.c filesystem/emscripten/SDL_sysfilesystem.c
  haptic/SDL_haptic.c haptic/dummy/SDL_syshaptic.c
  joystick/SDL_gamecontroller.c joystick/SDL_joystick.c joystick/controller_type.c
  joystick/emscripten/SDL_sysjoystick.c
  loadso/dlopen/SDL_sysloadso.c locale/SDL_locale.c locale/emscripten/SDL_syslocale.c
  main/dummy/SDL_dummy_main.c misc/SDL_url.c misc/dummy/SDL_sysurl.c
  power/SDL_power.c power/emscripten/SDL_syspower.c
  render/SDL_d3dmath.c render/SDL_render.c render/SDL_yuv_sw.c
  render/opengles2/SDL_render_gles2.c render/opengles2/SDL_shaders_gles2.c
  render/software/SDL_blendfillrect.c render/software/SDL_blendline.c render/software/SDL_blendpoint.c
  render/software/SDL_drawline.c render/software/SDL_drawpoint.c render/software/SDL_render_sw.c
  render/software/SDL_rotate.c render/software/SDL_triangle.c
  sensor/SDL_sensor.c sensor/dummy/SDL_dummysensor.c
  stdlib/SDL_crc16.c stdlib/SDL_crc32.c stdlib/SDL_getenv.c stdlib/SDL_iconv.c stdlib/SDL_malloc.c
  stdlib/SDL_qsort.c stdlib/SDL_stdlib.c stdlib/SDL_string.c stdlib/SDL_strtokr.c
  thread/SDL_thread.c thread/generic/SDL_syscond.c thread/generic/SDL_sysmutex.c
  thread/generic/SDL_syssem.c thread/generic/SDL_systhread.c thread/generic/SDL_systls.c
  timer/SDL_timer.c timer/unix/SDL_systimer.c
  video/SDL_RLEaccel.c video/SDL_blit.c video/SDL_blit_0.c video/SDL_blit_1.c video/SDL_blit_A.c
  video/SDL_blit_N.c video/SDL_blit_auto.c video/SDL_blit_copy.c video/SDL_blit_slow.c video/SDL_bmp.c
  video/SDL_clipboard.c video/SDL_egl.c video/SDL_fillrect.c video/SDL_pixels.c video/SDL_rect.c
  video/SDL_shape.c video/SDL_stretch.c video/SDL_surface.c video/SDL_video.c video/SDL_vulkan_utils.c
  video/SDL_yuv.c video/yuv2rgb/yuv_rgb.c
  video/emscripten/SDL_emscriptenevents.c video/emscripten/SDL_emscriptenframebuffer.c
  video/emscripten/SDL_emscriptenmouse.c video/emscripten/SDL_emscriptenopengles.c
  video/emscripten/SDL_emscriptenvideo.c
  video/dummy/SDL_nullevents.c video/dummy/SDL_nullframebuffer.c video/dummy/SDL_nullvideo.c
)
compile_in "$sdl/src" SDL2 "-I$sdl/include" -- "${sdl_sources[@]}"
cp "$sdl"/include/*.h "$work/include/SDL2/"

# ---- SDL2_ttf, without harfbuzz
ttf="$(src_dir 'libsdl2-ttf-*')"
compile_in "$ttf" SDL2_ttf "-I$work/include" "-I$work/include/SDL2" -- SDL_ttf.c
cp "$ttf/SDL_ttf.h" "$work/include/SDL2/"

rm -rf "$work/src" "$work/obj"
touch "$work/complete"
rm -rf "$out"
mv "$work" "$out"
echo "$out"
