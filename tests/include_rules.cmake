# Fails when a file outside engine/sdl, app and tools includes an SDL header,
# or when a file of the engine includes one of the game folders.
file(GLOB_RECURSE all_sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp
  ${SOURCE_DIR}/shell/*.h ${SOURCE_DIR}/shell/*.cpp
  ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp
  ${SOURCE_DIR}/framing/*.h ${SOURCE_DIR}/framing/*.cpp
  ${SOURCE_DIR}/boss/*.h ${SOURCE_DIR}/boss/*.cpp
  ${SOURCE_DIR}/sheets/*.h ${SOURCE_DIR}/sheets/*.cpp
  ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/tests/*.cpp)
set(bad "")
foreach(f IN LISTS all_sources)
  file(STRINGS ${SOURCE_DIR}/${f} includes REGEX "^[ \t]*#[ \t]*include")
  if(NOT f MATCHES "^(engine/sdl|tests/sdl)/")
    foreach(line IN LISTS includes)
      if(line MATCHES "[<\"]SDL")
        list(APPEND bad "${f}: ${line}")
      endif()
    endforeach()
  endif()
  if(f MATCHES "^engine/")
    foreach(line IN LISTS includes)
      if(line MATCHES "[<\"](shell|game|framing|boss|sheets)/")
        list(APPEND bad "${f}: ${line}")
      endif()
    endforeach()
  endif()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "include rules broken:\n${text}")
endif()
list(LENGTH all_sources checked)
message(STATUS "include rules hold for ${checked} files")
