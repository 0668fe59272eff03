# Writes the C++ source that records a built module's size and SHA-256 as the
# function FUNCTION, declared in HEADER.
# Run as: cmake -DMODULE=<module file> -DOUTPUT=<source file> -DHEADER=<header> -DFUNCTION=<name>
#               -P fingerprint_module.cmake
file(SIZE "${MODULE}" size)
file(SHA256 "${MODULE}" sha256)
set(text "// Made by the build from the module it linked; do not edit.
#include \"${HEADER}\"

ModuleFingerprint ${FUNCTION}() { return {${size}, QByteArrayLiteral(\"${sha256}\")}; }
")
# Unchanged text keeps its time stamp, so nothing is rebuilt for nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
