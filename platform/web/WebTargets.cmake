# The browser back end and the page (included by CMakeLists.txt after the
# layers it shares with the desktop). Everything the page needs lands in
# ${CMAKE_BINARY_DIR}/site: index.html, the page's scripts, the game
# (fivestack.js and fivestack.wasm), the game's font, the web app manifest
# with its icons, and the service worker that keeps them all for offline play.

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/*.cpp)
add_library(fivestack_web STATIC ${WEB_SOURCES})
target_link_libraries(fivestack_web PUBLIC fivestack_draw fivestack_runtime fivestack_store)

foreach(lib fivestack_runtime fivestack_store fivestack_rules fivestack_ads fivestack_screens
    fivestack_draw fivestack_commands fivestack_web)
  target_include_directories(${lib} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
endforeach()

set(SITE ${CMAKE_BINARY_DIR}/site)
add_executable(fivestack-web ${CMAKE_SOURCE_DIR}/app/fivestack-web.cpp)
target_link_libraries(fivestack-web PRIVATE fivestack_web fivestack_commands fivestack_screens)
set_target_properties(fivestack-web PROPERTIES OUTPUT_NAME fivestack SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${SITE})
target_link_options(fivestack-web PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=createFivestack -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
  "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString")

# The page and its scripts, copied as they are.
foreach(file index.html fivestack-page.js fivestack-offline.js)
  configure_file(${CMAKE_SOURCE_DIR}/platform/web/${file} ${SITE}/${file} COPYONLY)
endforeach()

# The game's font beside the page: the first font of Debian's WenQuanYi Micro
# Hei collection as a font of its own (browsers load no collections).
set(FIVESTACK_FONT_FILE /usr/share/fonts/truetype/wqy/wqy-microhei.ttc CACHE FILEPATH
  "The font collection with Chinese glyphs the page writes with")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${SITE}/wqy-microhei.ttf
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/platform/web/ttc_to_ttf.py
    ${FIVESTACK_FONT_FILE} ${SITE}/wqy-microhei.ttf
  DEPENDS ${FIVESTACK_FONT_FILE} ${CMAKE_SOURCE_DIR}/platform/web/ttc_to_ttf.py
  COMMENT "The game's font beside the page")
add_custom_target(fivestack-web-font ALL DEPENDS ${SITE}/wqy-microhei.ttf)

# The web app manifest and the home-screen icons it names, drawn by the game's
# own pictures: a program of this build, run under Node.js when the site is
# built (not through Emscripten's emulator setting, whose node flags a newer
# Node.js refuses).
find_program(FIVESTACK_NODE NAMES node nodejs REQUIRED)
add_executable(fivestack-web-manifest ${CMAKE_SOURCE_DIR}/app/fivestack-web-manifest.cpp)
target_link_libraries(fivestack-web-manifest PRIVATE fivestack_web fivestack_draw)
set_target_properties(fivestack-web-manifest PROPERTIES SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
# One file (the wasm inside the script): this Emscripten would fetch a wasm
# beside it with the fetch of a newer Node.js, which takes no file paths.
target_link_options(fivestack-web-manifest PRIVATE -sENVIRONMENT=node -sNODERAWFS=1
  -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 "-sEXPORTED_FUNCTIONS=_main,_malloc,_free")
set(MANIFEST_FILES ${SITE}/manifest.webmanifest ${SITE}/icon-192.png ${SITE}/icon-512.png)
add_custom_command(OUTPUT ${MANIFEST_FILES}
  COMMAND ${FIVESTACK_NODE} $<TARGET_FILE:fivestack-web-manifest> ${SITE}
  DEPENDS fivestack-web-manifest
  COMMENT "The web app manifest and its icons")
add_custom_target(fivestack-web-manifest-files ALL DEPENDS ${MANIFEST_FILES})

# The service worker, written last from the site as it stands: the build's id
# and every file with its hash (platform/web/write_worker.py).
set(WORKER_SOURCES ${CMAKE_SOURCE_DIR}/platform/web/service-worker.js
  ${CMAKE_SOURCE_DIR}/platform/web/write_worker.py)
add_custom_command(OUTPUT ${SITE}/service-worker.js
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/platform/web/write_worker.py
    ${CMAKE_SOURCE_DIR}/platform/web/service-worker.js ${SITE}
  DEPENDS ${WORKER_SOURCES} fivestack-web ${SITE}/wqy-microhei.ttf ${MANIFEST_FILES}
    ${SITE}/index.html ${SITE}/fivestack-page.js ${SITE}/fivestack-offline.js
  COMMENT "The service worker of this build")
add_custom_target(fivestack-web-worker ALL DEPENDS ${SITE}/service-worker.js)
add_dependencies(fivestack-web-worker fivestack-web fivestack-web-font fivestack-web-manifest-files)
