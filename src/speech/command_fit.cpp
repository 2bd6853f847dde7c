#include "speech/command_fit.h"

#include <cstdio>

bool fitsAsCommand(CommandFit const& fit) { return fit.frames <= 0 || fit.gap() <= kMaxCommandFitGap; }

std::string describeFit(CommandFit const& fit) {
  char text[160];
  std::snprintf(text, sizeof text, "gap %.0f per frame over %d frames (limit %.0f)", fit.gap(), fit.frames,
                kMaxCommandFitGap);
  return text;
}
