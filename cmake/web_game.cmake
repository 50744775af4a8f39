# The browser build's programs, from the same objects as the desktop's game:
#   game.js + game.wasm  for the page (index.html starts it once the data is in and a key was
#                        pressed, so that the browser lets the sound play);
#   game-node.js         the same game for node, reading the real file system: headless runs of
#                        the harness, to compare their state hash with the desktop build's.
# Without Emscripten's SDL2 port, the link settings the port would add are given here.
set(WEB_COMMON_LINK_OPTIONS
  -sUSE_SDL=0
  # (from a file: a "$" on the command line does not survive the build tool's quoting)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web_library_funcs.json
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -lGL -lEGL)

# The page mounts the player's settings and data folders on IndexedDB (IDBFS) and reads them back
# before the game starts; every save copies them there again (FS.syncfs). It may also name the
# renderer (ENV.GAME_RENDERER) before the start.
target_link_options(game PRIVATE ${WEB_COMMON_LINK_OPTIONS}
  -sENVIRONMENT=web
  -sINVOKE_RUN=0
  "-sEXPORTED_RUNTIME_METHODS=['callMain','FS','ENV']"
  -sFORCE_FILESYSTEM=1
  -lidbfs.js)

add_executable(game-node ${CMAKE_SOURCE_DIR}/src/harness/entry.cpp)
target_compile_options(game-node PRIVATE ${GAME_WARNINGS})
target_link_libraries(game-node PRIVATE gamecore)
target_link_options(game-node PRIVATE ${WEB_COMMON_LINK_OPTIONS}
  -sENVIRONMENT=node
  -sNODERAWFS=1
  -sEXIT_RUNTIME=1)
set_target_properties(game-node PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
