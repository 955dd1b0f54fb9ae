# Proves the include check bites: a tree with an engine file that includes a
# game folder, a game file that includes SDL and a game file that includes a
# program's header must be refused, while the folders that may include SDL
# pass.
set(tree ${WORK_DIR}/include_rules_selftest)
file(REMOVE_RECURSE ${tree})
file(WRITE ${tree}/engine/Bad.h "#include \"game/GameController.h\"\n")
file(WRITE ${tree}/shell/Bad.cpp "#include <SDL.h>\n")
file(WRITE ${tree}/game/Bad.cpp "#include \"app/CommandLine.h\"\n")
foreach(fine engine/sdl/Fine.cpp app/Fine.cpp bench/Fine.cpp tools/gen/Fine.cpp tests/sdl/Fine.cpp)
  file(WRITE ${tree}/${fine} "#include <SDL.h>\n")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(rc EQUAL 0)
  message(FATAL_ERROR "the include check passed a tree that breaks the rules")
endif()
foreach(expected "engine/Bad.h" "shell/Bad.cpp" "game/Bad.cpp")
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the include check missed ${expected}:\n${err}")
  endif()
endforeach()
string(FIND "${err}" "Fine.cpp" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the include check refused an SDL include where one belongs:\n${err}")
endif()
