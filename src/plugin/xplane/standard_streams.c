/* stdout and stderr as variables of the plug-in file itself, hidden. Debian's static
   pocketsphinx and libpng were compiled for programs: their code reads these two variables
   relative to itself, which a shared object can do only for its own. They hold the C
   library's streams from the moment the file is loaded, and the process's current ones once
   its constructors run, should the simulator have replaced them. */
#include <dlfcn.h>

struct _IO_FILE;
extern struct _IO_FILE _IO_2_1_stdout_;
extern struct _IO_FILE _IO_2_1_stderr_;

__attribute__((visibility("hidden"))) struct _IO_FILE* stdout = &_IO_2_1_stdout_;
__attribute__((visibility("hidden"))) struct _IO_FILE* stderr = &_IO_2_1_stderr_;

__attribute__((constructor)) static void takeProcessStreams(void) {
  struct _IO_FILE** process_stdout = dlsym(RTLD_DEFAULT, "stdout");
  struct _IO_FILE** process_stderr = dlsym(RTLD_DEFAULT, "stderr");
  if (process_stdout != 0 && *process_stdout != 0) stdout = *process_stdout;
  if (process_stderr != 0 && *process_stderr != 0) stderr = *process_stderr;
}
