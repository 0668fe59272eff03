# Writes the C++ source that records the built audio module's size and SHA-256.
# Run as: cmake -DMODULE=<module file> -DOUTPUT=<source file> -P fingerprint_module.cmake
file(SIZE "${MODULE}" size)
file(SHA256 "${MODULE}" sha256)
set(text "// Made by the build from the audio module it linked; do not edit.
#include \"sound/module_fingerprint.h\"

ModuleFingerprint BuiltAudioModuleFingerprint() { return {${size}, QByteArrayLiteral(\"${sha256}\")}; }
")
# Unchanged text keeps its time stamp, so nothing is rebuilt for nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
