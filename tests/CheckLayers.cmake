# Fails when a file includes a header of a layer above its own.
#   -DSOURCE_DIR=<project>  -DRULES=<the rules sources joined by |, relative or absolute>
set(failures "")
string(REPLACE "|" ";" RULES "${RULES}")

# Reports every include of `file` that matches `forbidden`.
function(check file forbidden why)
  file(STRINGS ${file} includes REGEX "^#include [\"<]")
  foreach(line ${includes})
    if(line MATCHES "${forbidden}")
      set(failures "${failures}\n  ${file}: ${line} (${why})")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# The rules and their headers: no screen, runtime, render, ads or SDL.
set(screens "shell/(Screen|ANN|GGB|App|Game|index|BEGIN|Layer)\\.h|players/(CRD|XUANS|ZHK|PlayerWidget)\\.h|season/(GAME|DUC|CKSC|RIQI|RIZHI|lspm|lspmz|BLDZ|BLDZA)\\.h|squad/(BZMV|MYZR|XLZR|SJCK|SJKP|WZKP|GRZST|DrawClips|ZHUI|HEC)\\.h|match/BISHAI\\.h")
foreach(src ${RULES})
  if(NOT IS_ABSOLUTE ${src})
    set(src ${SOURCE_DIR}/${src})
  endif()
  get_filename_component(dir ${src} DIRECTORY)
  get_filename_component(stem ${src} NAME_WE)
  foreach(f ${src} ${dir}/${stem}.h)
    if(EXISTS ${f})
      check(${f} "platform/(runtime|render|ads)/|SDL|${screens}" "a rule needs no display")
    endif()
  endforeach()
endforeach()

# The store and the runtime know no game.
file(GLOB store_files ${SOURCE_DIR}/platform/store/*)
foreach(f ${store_files})
  check(${f} "\"(shell|players|season|match|squad|content|driver)/|platform/(runtime|render|ads)/" "the store knows no game")
endforeach()
file(GLOB runtime_files ${SOURCE_DIR}/platform/runtime/*)
foreach(f ${runtime_files})
  check(${f} "\"(shell|players|season|match|squad|content|driver)/|platform/(store|render|ads)/|SDL" "the runtime knows no game and no back end")
endforeach()

if(failures)
  message(FATAL_ERROR "Includes against the direction of the layers:${failures}")
endif()
