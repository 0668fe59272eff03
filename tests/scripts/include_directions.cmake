# Fails when an include under src/ points up or sideways: each folder may
# include only itself and the folders listed for it here. New folders must be
# given a line, so no room is added without saying where it stands.
#   cmake -DSOURCE_DIR=<repo> -P include_directions.cmake
cmake_minimum_required(VERSION 3.25)

set(allowed_shared  shared)
set(allowed_widgets shared widgets)
set(allowed_scoring shared scoring)
set(allowed_settings shared settings)
set(allowed_sound   shared widgets sound)
set(allowed_play    shared widgets scoring play)
set(allowed_honour  shared widgets scoring honour)
set(allowed_app     shared widgets scoring settings sound play honour app)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
set(faults "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder "${source}")
  if(NOT DEFINED allowed_${folder})
    string(APPEND faults "\n  src/${folder}/ has no place in the house: give it a line in this script")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/src/${source}" includes REGEX "^#include \"[a-z_]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" target "${line}")
    if(NOT target IN_LIST allowed_${folder})
      string(APPEND faults "\n  src/${source}: ${line}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes that point up or sideways:${faults}")
endif()
