// Level and fade of sample buffers.
#pragma once

#include <vector>

// Level of the buffer in dBFS (a full-scale sine reads about 0); silence gives -infinity.
double computeVolumeForWindow(std::vector<short> const& samples);

// How far the utterance's quiet stretches lie below its speech, in dB: the mean power of its
// loudest half of 10 ms frames over that of its quietest tenth. Background noise shows in the
// quiet tenth (the pauses around and between words); digital silence makes it infinite, as
// does an utterance too short to judge (under ten frames).
double speechOverBackgroundDb(std::vector<short> const& samples);

// Fades the first and the last 10 ms (160 samples) of an utterance in and out from -32 dB.
void fadeWindow(std::vector<short>& samples);
