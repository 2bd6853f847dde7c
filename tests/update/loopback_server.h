// A one-request HTTP server on 127.0.0.1 for the update tests. It accepts one connection,
// reads one request and answers it, at once or when the test releases it; a request that
// is never released is held until the client gives up. Every wait is bounded, so a test
// that goes wrong cannot hang, and the server stops by itself.
#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    bool held = false;  // answer only after release()
  };

  explicit LoopbackServer(Reply reply);
  ~LoopbackServer();
  LoopbackServer(LoopbackServer const&) = delete;
  LoopbackServer& operator=(LoopbackServer const&) = delete;

  // The address of the update service on this server.
  std::string url() const;
  // Lets a held reply go.
  void release();
  // Waits until a whole request has arrived; true when one did.
  bool waitForRequest();
  // Waits until the server has finished with its connection; true when the client
  // closed it while its reply was still held.
  bool waitForClientGone();

  // The request as received: request line, headers and body.
  std::string request() const;
  std::string body() const;

 private:
  void serve();
  void handle(int connection);

  Reply reply;
  int listener = -1;
  int port = 0;
  mutable std::mutex mutex;
  std::condition_variable changed;
  std::string received;       // guarded by mutex
  bool requestDone = false;   // guarded by mutex
  bool released = false;      // guarded by mutex
  bool finished = false;      // guarded by mutex
  bool clientGone = false;    // guarded by mutex
  std::thread thread;
};

// A loopback address on which nothing listens.
std::string closedPortUrl();
