# A module the program knows by its fingerprint must be shipped byte for byte
# as it was fingerprinted. Debian's dh_strip strips every shared object it
# packages; with PENTARO_STRIP_MODULES the build strips the module itself, the
# very way dh_strip does, as soon as it is linked, so the fingerprint is taken
# of the stripped file and dh_strip finds nothing left to change
# (debian/rules checks that it changed nothing). Off by default: a developer's
# build keeps the module's symbols for the debugger and the sanitizers.
# Include this file, then call pentaro_strip_module(<target>) before
# pentaro_fingerprint_module(<target> ...) records the module's fingerprint.
option(PENTARO_STRIP_MODULES "Strip the game's modules as they are linked, as a Debian package's dh_strip would" OFF)

function(pentaro_strip_module target)
  if(NOT PENTARO_STRIP_MODULES)
    return()
  endif()
  if(NOT CMAKE_STRIP)
    message(FATAL_ERROR "PENTARO_STRIP_MODULES is on but no strip program was found")
  endif()
  # dh_strip's own options for a shared object.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_STRIP}" --remove-section=.comment --remove-section=.note --strip-unneeded
            "$<TARGET_FILE:${target}>"
    COMMENT "Stripping ${target} before its fingerprint is taken"
    VERBATIM)
endfunction()

# Records the module's size and SHA-256 in the program once it is linked
# (shared/module_fingerprint.h): the game loads no other file by that name.
# <function> is declared in <header> and defined by the generated source, in
# a library of its own that pentaro_ui links.
function(pentaro_fingerprint_module target header function)
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp")
  add_custom_command(OUTPUT "${source}"
    COMMAND ${CMAKE_COMMAND} -DMODULE=$<TARGET_FILE:${target}> -DOUTPUT=${source}
            -DHEADER=${header} -DFUNCTION=${function}
            -P ${CMAKE_SOURCE_DIR}/src/shared/fingerprint_module.cmake
    DEPENDS ${target} ${CMAKE_SOURCE_DIR}/src/shared/fingerprint_module.cmake
    COMMENT "Recording the fingerprint of ${target}"
    VERBATIM)
  add_library(${target}-fingerprint STATIC "${source}")
  target_link_libraries(${target}-fingerprint PRIVATE Qt6::Core)
  target_include_directories(${target}-fingerprint PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(pentaro_ui PUBLIC ${target}-fingerprint)
endfunction()
