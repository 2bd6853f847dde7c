# Sourced by the packaging script and the package test: is_base_library SONAME succeeds when
# the library is part of every Linux system the plug-in runs on: glibc's libraries, the C++
# and GCC runtimes, and libGL (the simulator's own OpenGL). The package leaves these out.
is_base_library() {
  case "$1" in
    ld-linux-x86-64.so.2 | linux-vdso.so.1 | libc.so.6 | libm.so.6 | libdl.so.2 | libpthread.so.0 | \
    librt.so.1 | libresolv.so.2 | libutil.so.1 | libanl.so.1 | \
    libstdc++.so.6 | libgcc_s.so.1 | libGL.so.1)
      return 0 ;;
    *)
      return 1 ;;
  esac
}
