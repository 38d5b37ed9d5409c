# The browser back end and the page (included by CMakeLists.txt after the
# layers it shares with the desktop). Everything the page needs lands in
# ${CMAKE_BINARY_DIR}/site: index.html, the page's scripts, the game
# (fivestack.js and fivestack.wasm) and the game's font cut to its texts, each
# file named by a hash of its content and beside its compressed forms; the web
# app manifest with its icons; and the service worker that keeps them all for
# offline play.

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

# The web app manifest and the home-screen icons it names, drawn by the game's
# own pictures: a program of this build, run under Node.js when the site is
# built (not through Emscripten's emulator setting, whose node flags a newer
# Node.js refuses). They are written beside the build and published with the
# site under their own names (the manifest names the icons, the page the
# manifest).
find_program(FIVESTACK_NODE NAMES node nodejs REQUIRED)
add_executable(fivestack-web-manifest ${CMAKE_SOURCE_DIR}/app/fivestack-web-manifest.cpp)
target_link_libraries(fivestack-web-manifest PRIVATE fivestack_web fivestack_draw)
set_target_properties(fivestack-web-manifest PROPERTIES SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
# One file (the wasm inside the script): this Emscripten would fetch a wasm
# beside it with the fetch of a newer Node.js, which takes no file paths.
target_link_options(fivestack-web-manifest PRIVATE -sENVIRONMENT=node -sNODERAWFS=1
  -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 "-sEXPORTED_FUNCTIONS=_main,_malloc,_free")
set(MANIFEST_OUT ${CMAKE_BINARY_DIR}/manifest)
set(MANIFEST_FILES ${MANIFEST_OUT}/manifest.webmanifest ${MANIFEST_OUT}/icon-192.png
  ${MANIFEST_OUT}/icon-512.png)
add_custom_command(OUTPUT ${MANIFEST_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MANIFEST_OUT}
  COMMAND ${FIVESTACK_NODE} $<TARGET_FILE:fivestack-web-manifest> ${MANIFEST_OUT}
  DEPENDS fivestack-web-manifest
  COMMENT "The web app manifest and its icons")
add_custom_target(fivestack-web-manifest-files ALL DEPENDS ${MANIFEST_FILES})

# The site: index.html naming each of the page's scripts, the game and the
# font by a hash of its content (fivestack.<hash>.wasm, ...), so a browser may
# keep them for good; the manifest and its icons under their own names; every
# file beside its gzip and Brotli forms, which serve.py sends to a browser that
# takes them (platform/web/publish_site.py). The list of what it published
# (site.published.json) is what the service worker keeps.
set(PAGE_FILES ${CMAKE_SOURCE_DIR}/platform/web/fivestack-page.js
  ${CMAKE_SOURCE_DIR}/platform/web/fivestack-offline.js ${GAME_OUT}/fivestack.js
  ${GAME_OUT}/fivestack.wasm ${TEXT_FONT})
set(PUBLISHED ${CMAKE_BINARY_DIR}/site.published.json)
add_custom_command(OUTPUT ${SITE}/index.html ${PUBLISHED}
  COMMAND ${FIVESTACK_PYTHON} ${CMAKE_SOURCE_DIR}/platform/web/publish_site.py
    ${SITE} ${CMAKE_SOURCE_DIR}/platform/web/index.html
    ${CMAKE_SOURCE_DIR}/platform/web/fivestack-page.js
    ${CMAKE_SOURCE_DIR}/platform/web/fivestack-offline.js ${GAME_OUT}/fivestack.js
    ${GAME_OUT}/fivestack.wasm ${TEXT_FONT}=fivestack-text.woff2
    --fixed ${MANIFEST_FILES}
  DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/publish_site.py
    ${CMAKE_SOURCE_DIR}/platform/web/index.html ${PAGE_FILES} ${MANIFEST_FILES} fivestack-web
  COMMENT "The site: the page and its files by the hashes of their contents, compressed")
add_custom_target(fivestack-site ALL DEPENDS ${SITE}/index.html)
add_dependencies(fivestack-site fivestack-web fivestack-web-font fivestack-web-manifest-files)

# The service worker, written last over the published site: the build's id and
# every file it published with its hash (platform/web/write_worker.py).
add_custom_command(OUTPUT ${SITE}/service-worker.js
  COMMAND ${FIVESTACK_PYTHON} ${CMAKE_SOURCE_DIR}/platform/web/write_worker.py
    ${CMAKE_SOURCE_DIR}/platform/web/service-worker.js ${SITE} ${PUBLISHED}
  DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/service-worker.js
    ${CMAKE_SOURCE_DIR}/platform/web/write_worker.py ${CMAKE_SOURCE_DIR}/platform/web/publish_site.py
    ${SITE}/index.html ${PUBLISHED}
  COMMENT "The service worker of this build")
add_custom_target(fivestack-web-worker ALL DEPENDS ${SITE}/service-worker.js)
add_dependencies(fivestack-web-worker fivestack-site)
