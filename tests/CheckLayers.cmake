# Fails when a file includes a header of a layer above its own, judged by the
# folders alone, so a new file is checked without anyone listing it.
#   -DSOURCE_DIR=<project>
set(failures "")

# Reports every include of `file` that matches `forbidden`.
function(check file forbidden why)
  file(STRINGS ${file} includes REGEX "^#include [\"<]")
  foreach(line ${includes})
    if(line MATCHES "${forbidden}")
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
      set(failures "${failures}\n  ${shown}: ${line} (${why})")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Every file of a folder, headers and sources.
function(files_of out folder)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp
    ${SOURCE_DIR}/${folder}/*.h.in)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(game "\"(rules|screens|content|driver)/")

# The rules and the content tables: no screen, no display, no back end.
files_of(rules rules)
files_of(content content)
foreach(f ${rules} ${content})
  check(${f} "\"(screens|driver|app)/|platform/(runtime|render|ads|web)/|SDL" "a rule needs no display")
endforeach()
# The content tables are the bottom of the game: they include no rule either.
foreach(f ${content})
  check(${f} "\"rules/" "content holds tables, not rules")
endforeach()

# The squad's rules (training, the market, the grade upgrade, the press
# conference) act on the squad: the end of the week, the season and the match
# are the season's and the match's, which call them, not the other way round.
files_of(squad rules/squad)
foreach(f ${squad})
  check(${f} "\"rules/(season|match)/" "the squad's rules leave the week and the season to rules/season")
endforeach()

# The store and the runtime know no game.
files_of(store platform/store)
foreach(f ${store})
  check(${f} "${game}|platform/(runtime|render|ads)/" "the store knows no game")
endforeach()
files_of(runtime platform/runtime)
foreach(f ${runtime})
  check(${f} "${game}|platform/(store|render|ads)/|SDL" "the runtime knows no game and no back end")
endforeach()

if(failures)
  message(FATAL_ERROR "Includes against the direction of the layers:${failures}")
endif()
