# A module the program knows by its fingerprint must be shipped byte for byte
# as it was fingerprinted. Debian's dh_strip strips every shared object it
# packages; with PENTARO_STRIP_MODULES the build strips the module itself, the
# very way dh_strip does, as soon as it is linked, so the fingerprint is taken
# of the stripped file and dh_strip finds nothing left to change
# (debian/rules checks that it changed nothing). Off by default: a developer's
# build keeps the module's symbols for the debugger and the sanitizers.
# Include this file, then call pentaro_strip_module(<target>) before the
# module's fingerprint is recorded.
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
