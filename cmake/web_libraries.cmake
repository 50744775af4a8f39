# The browser build (configured by scripts/web.sh through emcmake): the libraries built for
# WebAssembly in WEB_LIBS (include/ and lib/) stand in for the ones pkg-config finds on the
# desktop, under the same target names, so the kit is built and linked the same way.
set(WEB_LIBS "" CACHE PATH "Folder holding include/ and lib/ of the WebAssembly libraries")
if(NOT EXISTS "${WEB_LIBS}/include/SDL2/SDL.h")
  message(FATAL_ERROR "WEB_LIBS must name the libraries scripts/web/build-libs.sh built")
endif()

# Tests, benchmarks, tools and the package are the desktop build's.
set(GAME_TESTS OFF CACHE BOOL "" FORCE)
set(GAME_BENCH OFF CACHE BOOL "" FORCE)
set(GAME_ASSETS OFF CACHE BOOL "" FORCE)
set(GAME_FUZZ OFF CACHE BOOL "" FORCE)

function(web_library name)
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  set(files)
  foreach(lib IN LISTS ARGN)
    list(APPEND files ${WEB_LIBS}/lib/lib${lib}.a)
  endforeach()
  target_link_libraries(PkgConfig::${name} INTERFACE ${files})
  target_include_directories(PkgConfig::${name} SYSTEM INTERFACE ${WEB_LIBS}/include ${WEB_LIBS}/include/SDL2)
endfunction()
web_library(SDL2 SDL2)
web_library(SDL2_TTF SDL2_ttf freetype)
web_library(PNG png z)
web_library(VORBISFILE vorbisfile vorbis ogg)
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)  # the page bundles its font instead
