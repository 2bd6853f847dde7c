// The plug-in's one network client: URL-encodes form values and posts an encoded form
// body over HTTP(S) through one libcurl easy handle, collecting the reply text.
#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

typedef void CURL;

class Network {
 public:
  // Each request gives up after timeLimit; it is also abandoned as soon as *cancelled
  // turns true (when given, it must outlive this object).
  explicit Network(std::ostream& log,
                   std::chrono::milliseconds timeLimit = std::chrono::seconds(10),
                   std::atomic<bool> const* cancelled = nullptr);
  ~Network();
  Network(Network const&) = delete;
  Network& operator=(Network const&) = delete;

  // RFC 3986 percent-encoding: letters, digits and "-._~" stay, every other byte
  // (a blank too) becomes "%XX".
  std::string url_encode(std::string const& text);

  // The longest reply read; a longer one fails the request.
  static constexpr std::size_t maxReplyBytes = 64 * 1024;

  // Posts the already encoded form body to url. True when the transfer completed,
  // whatever the HTTP status, with a reply of at most maxReplyBytes; then response holds
  // the reply text. On false, response is left as it was.
  bool makePostRequest(std::string const& url, std::string const& body, std::string& response);

  // libcurl's write callback: appends the received bytes to the Network's response.
  static std::size_t receive_data(char* data, std::size_t size, std::size_t count, void* user);

 private:
  std::ostream& log;
  CURL* curl;
  std::string response;
  bool replyTooLong = false;
  std::chrono::milliseconds timeLimit;
  std::atomic<bool> const* cancelled;
};
