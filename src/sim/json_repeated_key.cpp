#include "sim/json_repeated_key.h"

#include <set>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Follows the text's objects and arrays without building any value.
class RepeatedKeyFinder : public nlohmann::json_sax<Json> {
 public:
  std::optional<RepeatedJsonKey> found;

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, string_t const&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override { return open(true); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(string_t& name) override {
    auto& object = open_.back();
    if (!object.keys.insert(name).second) {
      found = RepeatedJsonKey{name, {}};
      for (std::size_t depth = 0; depth + 1 < open_.size(); ++depth) found->path.push_back(open_[depth].step);
      return false;  // the first one is enough
    }
    object.step = name;
    return true;
  }
  bool parse_error(std::size_t, std::string const&, nlohmann::detail::exception const&) override { return false; }

 private:
  struct Open {
    bool isObject;
    std::set<std::string> keys;
    // The step to the child being read: the last key of an object, an array's element index.
    std::variant<std::string, std::size_t> step;
    std::size_t elements = 0;
  };

  // Counts a value as an element when an array holds it.
  bool value() {
    if (!open_.empty() && !open_.back().isObject) open_.back().step = open_.back().elements++;
    return true;
  }
  bool open(bool isObject) {
    value();
    open_.push_back(Open{isObject, {}, std::size_t{0}});
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  std::vector<Open> open_;
};

}  // namespace

std::optional<RepeatedJsonKey> firstRepeatedJsonKey(std::string const& text) {
  RepeatedKeyFinder finder;
  Json::sax_parse(text, &finder);
  return finder.found;
}
