// In-place text replacement used to specialise engine bindings.
#pragma once
#include <string>

// Replaces every occurrence of `from` in `text` by `to`, in time linear in the text. After each
// replacement the search resumes one character after where the replaced text began, so with an
// empty `to` two adjacent occurrences leave one. `to` must not contain `from`, and no occurrence
// may begin inside `to` and end after it (both hold when `from` is one character, as the engine
// wildcards are); an empty `from` changes nothing.
void string_replace_all(std::string& text, const std::string& from, const std::string& to);
