#pragma once
// One TCP connection to a service, spoken to byte by byte: for tests of how the service
// treats connections themselves (kept alive, idle, silent, many from one address), which an
// HTTP client library hides.
#include <string>
#include <utility>
#include <vector>

namespace glimbo::service::testing {

class RawConnection {
 public:
  // Connects from `sourceAddress` (any address of 127.0.0.0/8 is this machine) to the loopback
  // port. Reads wait at most `readLimitSeconds`.
  explicit RawConnection(int port, const std::string& sourceAddress = "127.0.0.1", int readLimitSeconds = 10);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool Connected() const { return connected_; }
  void Send(const std::string& bytes);
  // "GET <path>" on a kept-alive connection, as a whole request.
  void SendGet(const std::string& path);
  // A POST of a multipart form, as the game sends one.
  void SendForm(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields);
  // One whole answer (its head and the body its Content-Length gives); empty when the
  // connection closed, or nothing came in time, first.
  std::string ReadAnswer();
  // Whether bytes (or the connection's end) have come, waiting up to `milliseconds` for them.
  bool Readable(int milliseconds);
  // True when the service closes the connection within the read limit without another byte.
  bool ClosedByService();

 private:
  int fd_ = -1;
  bool connected_ = false;
  std::string pending_;  // bytes read beyond the last answer
};

}  // namespace glimbo::service::testing
