# The font the page writes with: only the glyphs of the texts the game can
# show, cut from the game's font at build time (docs/web.md). The texts are
# found in the sources by platform/web/game_texts.py (every string literal of
# the content tables, the rules, the screens, the pictures that write a text,
# the browser back end and the page, and the page's own texts); the desktop
# build makes the same subset for its font test. Debian's python3 runs the
# scripts, with Debian's python3-fonttools (and python3-brotli for WOFF2).

find_program(FIVESTACK_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH
  DOC "Debian's python3, which has Debian's fonttools")
if(NOT FIVESTACK_PYTHON)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(FIVESTACK_PYTHON ${Python3_EXECUTABLE})
endif()
execute_process(COMMAND ${FIVESTACK_PYTHON} -c "import fontTools.subset"
  RESULT_VARIABLE fivestack_no_fonttools OUTPUT_QUIET ERROR_QUIET)
if(fivestack_no_fonttools)
  message(FATAL_ERROR "${FIVESTACK_PYTHON} has no fontTools: install Debian's python3-fonttools "
    "(scripts/deps.sh)")
endif()
execute_process(COMMAND ${FIVESTACK_PYTHON} -c "import brotli"
  RESULT_VARIABLE fivestack_no_brotli OUTPUT_QUIET ERROR_QUIET)
if(fivestack_no_brotli)
  set(FIVESTACK_HAS_BROTLI OFF)
else()
  set(FIVESTACK_HAS_BROTLI ON)
endif()

set(FIVESTACK_FONT_FILE /usr/share/fonts/truetype/wqy/wqy-microhei.ttc CACHE FILEPATH
  "The font collection with Chinese glyphs the page writes with")

# Where the game's texts are: files and folders (their .cpp, .h, .js and .html).
set(FIVESTACK_TEXT_SOURCES
  ${CMAKE_SOURCE_DIR}/content
  ${CMAKE_SOURCE_DIR}/rules
  ${CMAKE_SOURCE_DIR}/screens
  ${CMAKE_SOURCE_DIR}/platform/runtime
  ${CMAKE_SOURCE_DIR}/platform/ads
  ${CMAKE_SOURCE_DIR}/platform/render/Pictures.cpp
  ${CMAKE_SOURCE_DIR}/platform/render/TextLayout.h
  ${CMAKE_SOURCE_DIR}/platform/render/TextLayout.cpp
  ${CMAKE_SOURCE_DIR}/platform/web
  ${CMAKE_SOURCE_DIR}/app/fivestack-web.cpp
  ${CMAKE_BINARY_DIR}/generated/platform/BuildSettings.h)
set(fivestack_text_files)
foreach(source ${FIVESTACK_TEXT_SOURCES})
  if(IS_DIRECTORY ${source})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${source}/*.cpp ${source}/*.h ${source}/*.js
      ${source}/*.html)
    list(APPEND fivestack_text_files ${found})
  else()
    list(APPEND fivestack_text_files ${source})
  endif()
endforeach()

set(FIVESTACK_GAME_TEXTS ${CMAKE_SOURCE_DIR}/platform/web/game_texts.py)

# The subset of the game's font with the glyphs of the characters of those
# texts, written to `out` (WOFF2 when it ends in .woff2, TrueType otherwise)
# with the characters beside it, made by `target`.
function(fivestack_text_font target out)
  get_filename_component(folder ${out} DIRECTORY)
  set(characters ${folder}/game-characters.txt)
  add_custom_command(OUTPUT ${characters}
    COMMAND ${FIVESTACK_PYTHON} ${FIVESTACK_GAME_TEXTS} chars ${characters}
      ${FIVESTACK_TEXT_SOURCES}
    DEPENDS ${FIVESTACK_GAME_TEXTS} ${fivestack_text_files}
    COMMENT "The characters of every text the game can show")
  add_custom_command(OUTPUT ${out}
    COMMAND ${FIVESTACK_PYTHON} ${CMAKE_SOURCE_DIR}/platform/web/subset_font.py
      ${FIVESTACK_FONT_FILE} ${characters} ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/subset_font.py ${FIVESTACK_FONT_FILE} ${characters}
    COMMENT "The game's font, cut to the glyphs of its texts")
  add_custom_target(${target} ALL DEPENDS ${out})
endfunction()
