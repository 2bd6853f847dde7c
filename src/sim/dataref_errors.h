// Why a dataref handle could not be built: no such dataref, a type the handle cannot use,
// or an assigned value that is not a number.
#pragma once
#include <exception>
#include <string>

class DatarefError : public std::exception {
 public:
  virtual ~DatarefError() = default;
  char const* what() const noexcept override { return message.c_str(); }

  std::string name;  // the name handed to the failing handle
  std::string message;

 protected:
  DatarefError(std::string name, std::string message)
      : name(std::move(name)), message(std::move(message)) {}
};

class DatarefMissingError : public DatarefError {
 public:
  explicit DatarefMissingError(std::string const& name)
      : DatarefError(name, "Failed to find dataref \"" + name + "\"") {}
};

// `types` are the dataref's own type bits, not the ones the handle would accept.
class DatarefTypeError : public DatarefError {
 public:
  DatarefTypeError(std::string const& name, int types)
      : DatarefError(name, "Dataref is wrong type: " + name + " expect type " + std::to_string(types)) {}
};

class DatarefAssignValueError : public DatarefError {
 public:
  explicit DatarefAssignValueError(std::string const& name)
      : DatarefError(name, "Value assigned to dataref is invalid") {}
};

// An element index the array does not have, or a plain name on a dataref that is only an array.
class DatarefIndexError : public DatarefError {
 public:
  DatarefIndexError(std::string const& name, std::string const& message) : DatarefError(name, message) {}
};
