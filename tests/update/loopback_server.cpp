/*
 * Runs a one-shot loopback HTTP server. The constructor binds a listener on a port the system
 * picks and starts a thread running serve, which waits for one connection and passes it to handle.
 * handle reads one request, publishes it under the mutex and notifies; a held reply then waits for
 * release or for the client to close before answering. The test thread's waits block on the
 * condition variable with the same 10 s limit, so each ends even if no client comes. The
 * destructor releases first, then joins the thread, then closes the listener.
 */
#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace {
constexpr int waitLimitMs = 10000;  // the longest the server waits for anything

bool readable(int fd, int timeoutMs) {
  pollfd entry{fd, POLLIN, 0};
  // poll returns 1 only when the socket is ready within the timeout; a timeout (0) or error (−1)
  // gives false.
  return poll(&entry, 1, timeoutMs) == 1;
}

int boundListener(int& port) {
  int const fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // The port stays 0 from the zeroed address, so the system chooses one and getsockname reads it
  // back.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd, 4) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    throw std::runtime_error("bind or listen failed");
  }
  port = ntohs(address.sin_port);
  return fd;
}

// The body length a request's headers announce.
std::size_t contentLength(std::string const& headers) {
  std::string lower;
  for (char c : headers) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The text is lowercased so the header matches in any case; searching from "\r\n" matches it
  // only at the start of a header line.
  auto const at = lower.find("\r\ncontent-length:");
  if (at == std::string::npos) return 0;
  // 17 is the length of "\r\ncontent-length:"; stoul skips the spaces after it, so
  // "Content-Length: 12" gives 12.
  return std::stoul(lower.substr(at + 17));
}
}  // namespace

LoopbackServer::LoopbackServer(Reply reply) : reply(std::move(reply)) {
  listener = boundListener(port);
  // The thread starts only after the listener is bound, so serve never sees −1.
  thread = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  // Releasing first lets a held reply stop waiting, so the join cannot wait out the full limit.
  release();
  thread.join();
  close(listener);
}

std::string LoopbackServer::url() const {
  return "http://127.0.0.1:" + std::to_string(port) + "/update_check/1";
}

void LoopbackServer::release() {
  std::lock_guard lock(mutex);
  released = true;
  changed.notify_all();
}

bool LoopbackServer::waitForRequest() {
  std::unique_lock lock(mutex);
  // finished also ends the wait, so a server that gave up without a request returns false at once.
  changed.wait_for(lock, std::chrono::milliseconds(waitLimitMs),
                   [this] { return requestDone || finished; });
  return requestDone;
}

bool LoopbackServer::waitForClientGone() {
  std::unique_lock lock(mutex);
  changed.wait_for(lock, std::chrono::milliseconds(waitLimitMs), [this] { return finished; });
  return clientGone;
}

std::string LoopbackServer::request() const {
  std::lock_guard lock(mutex);
  return received;
}

std::string LoopbackServer::body() const {
  auto const text = request();
  auto const end = text.find("\r\n\r\n");
  return end == std::string::npos ? std::string() : text.substr(end + 4);
}

void LoopbackServer::serve() {
  // With no connection within the limit, serve still marks itself finished so waiters wake.
  if (readable(listener, waitLimitMs)) {
    int const connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) {
      handle(connection);
      close(connection);
    }
  }
  std::lock_guard lock(mutex);
  finished = true;
  changed.notify_all();
}

void LoopbackServer::handle(int connection) {
  // Read the headers, then as much body as they announce.
  std::string text;
  char buffer[4096];
  std::size_t wanted = std::string::npos;
  // The loop reads until the header end is found and the announced body has arrived.
  while (wanted == std::string::npos || text.size() < wanted) {
    if (!readable(connection, waitLimitMs)) return;
    auto const count = recv(connection, buffer, sizeof buffer, 0);
    if (count <= 0) return;
    text.append(buffer, static_cast<std::size_t>(count));
    auto const headersEnd = text.find("\r\n\r\n");
    if (wanted == std::string::npos && headersEnd != std::string::npos)
      wanted = headersEnd + 4 + contentLength(text.substr(0, headersEnd + 2));
  }
  {
    std::lock_guard lock(mutex);
    received = text;
    requestDone = true;
    changed.notify_all();
  }

  // A held reply waits for release; meanwhile a client that gives up closes its end.
  auto const giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitLimitMs);
  while (reply.held) {
    {
      std::lock_guard lock(mutex);
      if (released) break;
    }
    if (std::chrono::steady_clock::now() > giveUp) return;
    // The socket is polled every 10 ms; a read of 0 or an error means the client closed its end.
    if (readable(connection, 10) && recv(connection, buffer, sizeof buffer, 0) <= 0) {
      std::lock_guard lock(mutex);
      clientGone = true;
      return;
    }
  }

  std::string const answer = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\n" +
                             "Content-Type: application/json\r\nContent-Length: " +
                             std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
                             reply.body;
  // MSG_NOSIGNAL keeps a send to a closed client from raising SIGPIPE.
  send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
  // Shutting down the write side tells the client the reply is complete.
  shutdown(connection, SHUT_WR);
  // Let the client read everything before the connection is closed.
  while (readable(connection, waitLimitMs) && recv(connection, buffer, sizeof buffer, 0) > 0) {
  }
}

// Binding and then closing yields a loopback port on which nothing is listening.
std::string closedPortUrl() {
  int port = 0;
  int const fd = boundListener(port);
  close(fd);
  return "http://127.0.0.1:" + std::to_string(port) + "/update_check/1";
}
