/*
 * Wraps one libcurl easy handle per Network. The constructor runs the process-wide set-up before
 * creating the handle, makePostRequest sets the options for each post and performs it, and
 * receive_data gathers the reply under a size limit. Cancellation reaches a running transfer
 * through the progress callback.
 */
#include "update/network.h"

#include <curl/curl.h>

#include "update/log_text.h"

namespace {
// libcurl's global set-up, once per process, before the first handle.
void initialiseCurl() {
  // A function-local static is initialised once, even when threads race, so curl_global_init runs
  // at most once per process.
  static bool const initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
}

int progress(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // Non-zero aborts the transfer.
  return static_cast<std::atomic<bool> const*>(cancelled)->load() ? 1 : 0;
}
}  // namespace

Network::Network(std::ostream& log, std::chrono::milliseconds timeLimit,
                 std::atomic<bool> const* cancelled)
    : log(log), curl((initialiseCurl(), curl_easy_init())), timeLimit(timeLimit),
      cancelled(cancelled) {}

Network::~Network() { curl_easy_cleanup(curl); }

std::string Network::url_encode(std::string const& text) {
  if (text.empty()) return {};
  char* escaped = curl_easy_escape(curl, text.data(), static_cast<int>(text.size()));
  if (!escaped) return {};
  std::string result(escaped);
  curl_free(escaped);
  return result;
}

bool Network::makePostRequest(std::string const& url, std::string const& body,
                              std::string& replyText) {
  log << "Making post request (data=" << body << "\n";
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // libcurl does not copy POSTFIELDS, so body must stay alive until curl_easy_perform returns, as
  // it does here.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Network::receive_data);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
  // Certificates and host names are always checked; a worker thread may not take signals;
  // a service that does not answer must not hold the request forever.
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
  if (cancelled) {
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancelled));
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  }
  response.clear();
  replyTooLong = false;

  CURLcode const code = curl_easy_perform(curl);
  // This is checked before the result code because an abort from receive_data also ends with an
  // error code, and the size message is the more precise one.
  if (replyTooLong) {
    log << "POST request failed: the reply is longer than " << maxReplyBytes << " bytes\n";
    return false;
  }
  if (code != CURLE_OK) {
    log << "POST request failed: " << curl_easy_strerror(code) << "\n";
    return false;
  }
  log << "Got data: " << withoutControlCharacters(response) << "\n";
  replyText = response;
  return true;
}

std::size_t Network::receive_data(char* data, std::size_t size, std::size_t count, void* user) {
  auto& network = *static_cast<Network*>(user);
  std::size_t const bytes = size * count;
  // Written as a subtraction so it cannot overflow: response never exceeds maxReplyBytes, so the
  // right side never wraps. Example: with 65000 bytes held and 600 offered, 600 is more than 536,
  // so the transfer stops.
  if (bytes > maxReplyBytes - network.response.size()) {
    // Taking fewer bytes than offered makes libcurl abort the transfer.
    network.replyTooLong = true;
    return 0;
  }
  network.response.append(data, bytes);
  return bytes;
}
