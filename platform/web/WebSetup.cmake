# The browser build's set-up, before the layers (included by CMakeLists.txt
# when the compiler is Emscripten's). Nothing is downloaded: Emscripten's own
# C and C++ libraries come with Debian's package, and nlohmann-json is a
# header library from Debian's nlohmann-json3-dev.

# Exceptions are caught as on the desktop (the driver's commands and the
# store's JSON rely on it).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The system's include folder holds another C library's headers, so the JSON
# headers are seen through a folder of their own.
find_path(FIVESTACK_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH)
if(NOT FIVESTACK_JSON_INCLUDE)
  message(FATAL_ERROR "nlohmann/json.hpp not found: install Debian's nlohmann-json3-dev")
endif()
set(FIVESTACK_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${FIVESTACK_WEB_INCLUDE})
if(NOT EXISTS ${FIVESTACK_WEB_INCLUDE}/nlohmann)
  file(CREATE_LINK ${FIVESTACK_JSON_INCLUDE}/nlohmann ${FIVESTACK_WEB_INCLUDE}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${FIVESTACK_WEB_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
