// Level and fade of sample buffers.
#pragma once

#include <vector>

// Level of the buffer in dBFS (a full-scale sine reads about 0); silence gives -infinity.
double computeVolumeForWindow(std::vector<short> const& samples);

// Fades the first and the last 10 ms (160 samples) of an utterance in and out from -32 dB.
void fadeWindow(std::vector<short>& samples);
