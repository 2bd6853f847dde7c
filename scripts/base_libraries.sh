# Sourced by the packaging script and the package test: is_base_library SONAME succeeds when
# the library is one every desktop Linux has, and which the simulator itself may have loaded:
# glibc's libraries, the C++ and GCC runtimes, libGL (the simulator's own OpenGL), libcurl
# (with the TLS library it was built with), ALSA's and PulseAudio's client libraries, and
# zlib. The package leaves these out and the plug-in uses the system's; the README's install
# section names them. Libraries only the plug-in uses are linked into it or packaged.
is_base_library() {
  case "$1" in
    ld-linux-x86-64.so.2 | linux-vdso.so.1 | libc.so.6 | libm.so.6 | libdl.so.2 | libpthread.so.0 | \
    librt.so.1 | libresolv.so.2 | libutil.so.1 | libanl.so.1 | \
    libstdc++.so.6 | libgcc_s.so.1 | libGL.so.1 | \
    libcurl.so.4 | libasound.so.2 | libpulse.so.0 | libpulse-simple.so.0 | libz.so.1)
      return 0 ;;
    *)
      return 1 ;;
  esac
}
