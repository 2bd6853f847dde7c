# Third-party libraries. Those only this plug-in uses are linked from their static archives,
# so that the plug-in file carries them, hidden behind its exports map: the simulator or
# another plug-in may have loaded a library of the same name in another version, and the
# loader would bind the plug-in to that one. What every desktop Linux has (C and C++ runtimes,
# libGL, libcurl, libasound, libpulse, zlib) stays shared and comes from the system; see
# scripts/base_libraries.sh. Each target is aerolocution::<name>.

# aerolocution_static_library(<name> [FIRST <libraries>...] ARCHIVES <lib>... [MODULES <pkg-config modules>...]
#                             [LINK <libraries>...])
# Links FIRST, lib<lib>.a for each archive, in order, then LINK; headers and compile flags come from
# the pkg-config MODULES. The global property AEROLOCUTION_THIRD_PARTY_ARCHIVES lists the
# archives' file names.
function(aerolocution_static_library name)
  cmake_parse_arguments(ARG "" "" "FIRST;ARCHIVES;MODULES;LINK;SHARED" ${ARGN})
  set(target aerolocution_third_party_${name})
  add_library(${target} INTERFACE)
  add_library(aerolocution::${name} ALIAS ${target})
  # Sanitizer builds keep the shared libraries (pkg-config SHARED modules): a plug-in file
  # with the static ones crashed there at the test programs' exit.
  if(AEROLOCUTION_SANITIZE)
    pkg_check_modules(AEROLOCUTION_SHARED_${name} REQUIRED IMPORTED_TARGET ${ARG_SHARED})
    target_link_libraries(${target} INTERFACE PkgConfig::AEROLOCUTION_SHARED_${name})
    return()
  endif()
  target_link_libraries(${target} INTERFACE ${ARG_FIRST})
  foreach(archive ${ARG_ARCHIVES})
    find_library(AEROLOCUTION_ARCHIVE_${archive} NAMES lib${archive}.a REQUIRED)
    target_link_libraries(${target} INTERFACE ${AEROLOCUTION_ARCHIVE_${archive}})
    set_property(GLOBAL APPEND PROPERTY AEROLOCUTION_THIRD_PARTY_ARCHIVES lib${archive}.a)
  endforeach()
  target_link_libraries(${target} INTERFACE ${ARG_LINK})
  if(ARG_MODULES)
    pkg_check_modules(AEROLOCUTION_PC_${name} REQUIRED ${ARG_MODULES})
    # Some .pc files name include folders that do not exist.
    foreach(folder ${AEROLOCUTION_PC_${name}_INCLUDE_DIRS})
      if(IS_DIRECTORY ${folder})
        target_include_directories(${target} SYSTEM INTERFACE ${folder})
      endif()
    endforeach()
    target_compile_options(${target} INTERFACE ${AEROLOCUTION_PC_${name}_CFLAGS_OTHER})
  endif()
endfunction()

find_package(ZLIB REQUIRED)
find_library(AEROLOCUTION_ASOUND NAMES asound REQUIRED)
find_library(AEROLOCUTION_PULSE NAMES pulse REQUIRED)
find_library(AEROLOCUTION_PULSE_SIMPLE NAMES pulse-simple REQUIRED)

# sphinxbase's audio-device library is not needed, nor its LAPACK-based matrix code. The
# speech library takes their headers and flags itself, privately.
aerolocution_static_library(pocketsphinx ARCHIVES pocketsphinx sphinxbase LINK m SHARED pocketsphinx sphinxbase)
aerolocution_static_library(webrtc_audio ARCHIVES webrtc_audio_processing LINK Threads::Threads m SHARED webrtc-audio-processing)
# espeak-ng's own sound output (pcaudio) is never opened, but its code is linked all the same.
aerolocution_static_library(espeak_ng ARCHIVES espeak-ng pcaudio sonic MODULES espeak-ng
  LINK ${AEROLOCUTION_PULSE_SIMPLE} ${AEROLOCUTION_PULSE} ${AEROLOCUTION_ASOUND} Threads::Threads m SHARED espeak-ng)
find_package(PNG REQUIRED)
aerolocution_static_library(png ARCHIVES png16 LINK ZLIB::ZLIB m SHARED libpng)
target_include_directories(aerolocution_third_party_png SYSTEM INTERFACE ${PNG_INCLUDE_DIRS})
target_compile_definitions(aerolocution_third_party_png INTERFACE ${PNG_DEFINITIONS})

# PortAudio with the ALSA and OSS backends only: Debian's archive also has JACK's, whose
# library is no part of a desktop system. Our own table of backends comes before the archive,
# and the table is wanted from the start, so the linker takes ours and never the archive's
# (which names JACK; were it taken, the link would fail on JACK's functions).
add_library(aerolocution_portaudio_backends STATIC ${PROJECT_SOURCE_DIR}/src/platform/portaudio_backends/portaudio_backends.c)
aerolocution_static_library(portaudio FIRST aerolocution_portaudio_backends ARCHIVES portaudio MODULES portaudio-2.0
  LINK ${AEROLOCUTION_ASOUND} Threads::Threads m SHARED portaudio-2.0)
if(NOT AEROLOCUTION_SANITIZE)
  target_link_options(aerolocution_third_party_portaudio INTERFACE "LINKER:--undefined=paHostApiInitializers")
endif()

# Debian has no static libsamplerate, and its RE2 archive cannot go into a shared object (its
# code reaches the C++ library's streams relative to itself): both stay shared, and the
# package carries them.
pkg_check_modules(SAMPLERATE REQUIRED IMPORTED_TARGET GLOBAL samplerate)
add_library(aerolocution::samplerate ALIAS PkgConfig::SAMPLERATE)
pkg_check_modules(RE2 REQUIRED IMPORTED_TARGET GLOBAL re2)
add_library(aerolocution::re2 ALIAS PkgConfig::RE2)
