/* PortAudio's table of sound systems, linked in place of the one in Debian's static archive,
   which also names JACK: the plug-in then needs no libjack, which a desktop system may lack.
   ALSA comes first (PulseAudio and PipeWire answer through it), then OSS, as in that table.
   Hidden: each file that links PortAudio in keeps its own table, and no other binds to it. */
typedef struct PaUtilHostApiRepresentation PaUtilHostApiRepresentation;
typedef int PaUtilHostApiInitializer(PaUtilHostApiRepresentation** api, int index);

PaUtilHostApiInitializer PaAlsa_Initialize;
PaUtilHostApiInitializer PaOSS_Initialize;

__attribute__((visibility("hidden"))) PaUtilHostApiInitializer* paHostApiInitializers[] = {PaAlsa_Initialize, PaOSS_Initialize, 0};
