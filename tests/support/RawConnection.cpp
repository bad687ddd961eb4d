/*
 * Speaks HTTP/1.1 over a blocking socket with requests put together by hand. Received bytes gather
 * in pending_, from which ReadAnswer cuts one answer at a time; Readable and ClosedByService
 * therefore look there before they ask the socket. Failures do not throw: they show as Connected()
 * being false or as an empty answer.
 */
#include "tests/support/RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/support/LoopbackAddress.h"

namespace glimbo::service::testing {

RawConnection::RawConnection(int port, const std::string& sourceAddress, int readLimitSeconds)
    : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
  const timeval limit{readLimitSeconds, 0};
  // A limit of 0 seconds would turn the timeout off and let a read wait forever.
  setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  sockaddr_in source{};
  source.sin_family = AF_INET;
  inet_pton(AF_INET, sourceAddress.c_str(), &source.sin_addr);
  const sockaddr_in target = glimbo::testing::LoopbackAddress(port);
  // The source port stays 0, so the system picks one and many connections can share a source
  // address.
  connected_ = bind(fd_, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
               connect(fd_, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0;
}

RawConnection::~RawConnection() { close(fd_); }

void RawConnection::Send(const std::string& bytes) {
  for (std::size_t sent = 0; sent < bytes.size();) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a closed
    // connection into an error; otherwise SIGPIPE would end the test process.
    const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

void RawConnection::SendGet(const std::string& path) { Send("GET " + path + " HTTP/1.1\r\nHost: glimbo\r\n\r\n"); }

void RawConnection::SendForm(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  // Names and values go in as they are, so they must not contain the boundary line "--part".
  for (const auto& [name, value] : fields) {
    body += "--part\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
  }
  body += "--part--\r\n";
  Send("POST " + path + " HTTP/1.1\r\nHost: glimbo\r\nContent-Type: multipart/form-data; boundary=part\r\n" +
       "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
}

std::string RawConnection::ReadAnswer() {
  char buffer[4096];
  for (;;) {
    if (const auto head = pending_.find("\r\n\r\n"); head != std::string::npos) {
      const auto field = pending_.find("Content-Length: ");
      // A missing field gives npos, which is not below head, so the length is 0; so does a match
      // inside the body. The 16 is the length of "Content-Length: ". With head at 60 and a length
      // of 5, the answer takes 69 bytes.
      const std::size_t length = field < head ? std::strtoul(pending_.c_str() + field + 16, nullptr, 10) : 0;
      if (pending_.size() >= head + 4 + length) {
        std::string answer = pending_.substr(0, head + 4 + length);
        pending_.erase(0, answer.size());
        return answer;
      }
    }
    const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
    // Bytes of an unfinished answer stay in pending_, so after a timeout another call goes on
    // where this one stopped.
    if (n <= 0) return {};
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
}

bool RawConnection::Readable(int milliseconds) {
  pollfd waiting{fd_, POLLIN, 0};
  return !pending_.empty() || poll(&waiting, 1, milliseconds) > 0;
}

bool RawConnection::ClosedByService() {
  char byte;
  // Only an orderly close makes recv return 0; a timeout or a reset gives -1 and so false. A byte
  // that does arrive is consumed and lost to ReadAnswer.
  return pending_.empty() && recv(fd_, &byte, 1, 0) == 0;
}

}  // namespace glimbo::service::testing
