// An input stream that reads a string view in place, so a line can be parsed with the
// standard extraction operators without copying it into a string stream.
#pragma once
#include <istream>
#include <streambuf>
#include <string_view>

// A stream buffer whose get area is the viewed characters; read once, start to end.
class stringviewbuf : public std::streambuf {
public:
  explicit stringviewbuf(std::string_view text) {
    // The get area is only ever read: no operation of the buffer writes into it.
    char* first = const_cast<char*>(text.data());
    setg(first, first, first + text.size());
  }
};

// The viewed text must outlive the stream.
class istringviewstream : public virtual stringviewbuf, public std::istream {
public:
  explicit istringviewstream(std::string_view text)
      : stringviewbuf(text), std::istream(static_cast<stringviewbuf*>(this)) {}
};
