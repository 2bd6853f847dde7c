// The run-script steps of a person's hands on the windows: screenshot, windows, click, key.
#pragma once
#include <string>

#include "run_script.h"

namespace aerolocution::host {

// True when `verb` is one of these steps; then fills `step` or sets `error`.
bool parseWindowStep(const std::string& verb, const std::string& rest, ScriptStep& step, std::string& error,
                     bool& is_window_step);
StepResult runWindowStep(HeadlessHost& host, const ScriptStep& step);

}  // namespace aerolocution::host
