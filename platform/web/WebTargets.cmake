# The browser back end and the page (included by CMakeLists.txt after the
# layers it shares with the desktop). Everything the page needs lands in
# ${CMAKE_BINARY_DIR}/site: index.html, the page's script, the game
# (fivestack.js and fivestack.wasm) and the game's font cut to its texts, each
# file named by a hash of its content and beside its compressed forms.

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/*.cpp)
add_library(fivestack_web STATIC ${WEB_SOURCES})
target_link_libraries(fivestack_web PUBLIC fivestack_draw fivestack_runtime fivestack_store)

foreach(lib fivestack_runtime fivestack_store fivestack_rules fivestack_ads fivestack_screens
    fivestack_draw fivestack_commands fivestack_web)
  target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
endforeach()

set(SITE ${CMAKE_BINARY_DIR}/site)
set(GAME_OUT ${CMAKE_BINARY_DIR}/game)  # the game as Emscripten writes it, before it is published
add_executable(fivestack-web ${CMAKE_SOURCE_DIR}/app/fivestack-web.cpp)
target_link_libraries(fivestack-web PRIVATE fivestack_web fivestack_commands fivestack_screens)
set_target_properties(fivestack-web PROPERTIES OUTPUT_NAME fivestack SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${GAME_OUT})
target_link_options(fivestack-web PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=createFivestack -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
  "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString")

# The game's font, cut to the glyphs of the game's texts: WOFF2 where
# fonttools can write it (with Brotli), a TrueType font (served compressed) else.
if(FIVESTACK_HAS_BROTLI)
  set(TEXT_FONT ${CMAKE_BINARY_DIR}/font/fivestack-text.woff2)
else()
  set(TEXT_FONT ${CMAKE_BINARY_DIR}/font/fivestack-text.ttf)
  message(WARNING "python3-brotli is missing: the page's font is a TrueType font, not WOFF2")
endif()
fivestack_text_font(fivestack-web-font ${TEXT_FONT})

# The site: index.html naming each file by a hash of its content
# (fivestack.<hash>.wasm, ...), so a browser may keep them for good, and every
# file beside its gzip and Brotli forms, which serve.py sends to a browser that
# takes them (platform/web/publish_site.py).
set(PAGE_FILES ${CMAKE_SOURCE_DIR}/platform/web/fivestack-page.js ${GAME_OUT}/fivestack.js
  ${GAME_OUT}/fivestack.wasm ${TEXT_FONT})
add_custom_command(OUTPUT ${SITE}/index.html
  COMMAND ${FIVESTACK_PYTHON} ${CMAKE_SOURCE_DIR}/platform/web/publish_site.py
    ${SITE} ${CMAKE_SOURCE_DIR}/platform/web/index.html
    ${CMAKE_SOURCE_DIR}/platform/web/fivestack-page.js ${GAME_OUT}/fivestack.js
    ${GAME_OUT}/fivestack.wasm ${TEXT_FONT}=fivestack-text.woff2
  DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/publish_site.py
    ${CMAKE_SOURCE_DIR}/platform/web/index.html ${PAGE_FILES} fivestack-web
  COMMENT "The site: the page and its files by the hashes of their contents, compressed")
add_custom_target(fivestack-site ALL DEPENDS ${SITE}/index.html)
