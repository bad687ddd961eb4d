// glimbo-bench-client: the helper of the service's load benchmark.
//   glimbo-bench-client prepare GAME_URL MATCHES FILE
//       makes MATCHES room matches (two new players each) through the service at GAME_URL
//       (".../pemble-app-v2/") and writes one "uid gid" line per player to FILE
//   glimbo-bench-client idle HOST PORT CONNECTIONS
//       opens that many keep-alive connections, sends one /healthz request on each, prints
//       "ready" and holds them open until its standard input closes
//   glimbo-bench-client paced HOST PORT FILE PLAYERS CONNECTIONS SECONDS THREADS
//       the first PLAYERS players of FILE poll game_sync once a second each over at most
//       CONNECTIONS connections (PacedLoad.h)
#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/server/PacedLoad.h"

namespace {

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

// One reused easy handle, so the preparation runs on one keep-alive connection.
class FormPoster {
 public:
  FormPoster() : curl_(curl_easy_init()) {}
  ~FormPoster() { curl_easy_cleanup(curl_); }

  nlohmann::json Post(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    curl_mime* mime = curl_mime_init(curl_);
    for (const auto& [name, value] : fields) {
      curl_mimepart* part = curl_mime_addpart(mime);
      curl_mime_name(part, name.c_str());
      curl_mime_data(part, value.data(), value.size());
    }
    curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl_, CURLOPT_MIMEPOST, mime);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(curl_);
    curl_mime_free(mime);
    if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
    return nlohmann::json::parse(body);
  }

 private:
  CURL* curl_;
};

std::string RandomText(std::size_t length) {
  static std::mt19937_64 generator{std::random_device{}()};
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text.push_back(kAlphabet[pick(generator)]);
  return text;
}

int Prepare(const std::string& gameUrl, int matches, const std::string& file) {
  FormPoster poster;
  std::ofstream out(file);
  for (int i = 0; i < matches; ++i) {
    const std::string a = RandomText(30), b = RandomText(30), room = RandomText(6);
    const std::vector<std::pair<std::string, std::string>> common = {
        {"room_id", room}, {"auto_match", "0"}, {"is_searching", "1"}};
    auto poll = [&](const std::string& uid) {
      std::vector<std::pair<std::string, std::string>> fields = {{"lang", "English"}, {"uid", uid}};
      fields.insert(fields.end(), common.begin(), common.end());
      return poster.Post(gameUrl + "lobby_sync.php", fields);
    };
    poster.Post(gameUrl + "set_nickname.php", {{"uid", a}, {"nickname", "Bench " + std::to_string(i) + "a"}});
    poster.Post(gameUrl + "set_nickname.php", {{"uid", b}, {"nickname", "Bench " + std::to_string(i) + "b"}});
    poll(a);
    const auto found = poll(b);
    if (!found.value("is_found", false)) throw std::runtime_error("a benchmark room did not pair");
    const std::string gid = found["gid"];
    out << a << ' ' << gid << '\n' << b << ' ' << gid << '\n';
  }
  return 0;
}

int HoldIdle(const std::string& host, int port, int count) {
  std::vector<int> sockets;
  const std::string request = "GET /healthz HTTP/1.1\r\nHost: " + host + "\r\n\r\n";
  for (int i = 0; i < count; ++i) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      std::cerr << "connection " << i << " failed\n";
      return 1;
    }
    if (write(fd, request.data(), request.size()) != static_cast<ssize_t>(request.size())) return 1;
    char buffer[4096];
    if (read(fd, buffer, sizeof buffer) <= 0) return 1;  // the whole small answer arrives at once
    sockets.push_back(fd);
  }
  std::cout << "ready" << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  for (int fd : sockets) close(fd);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 4 && args[0] == "prepare") return Prepare(args[1], std::stoi(args[2]), args[3]);
    if (args.size() == 8 && args[0] == "paced") {
      return glimbo::bench::RunPacedLoad({args[1], std::stoi(args[2]), args[3], std::stoi(args[4]), std::stoi(args[5]),
                                          std::stod(args[6]), std::stoi(args[7])});
    }
    if (args.size() == 4 && args[0] == "idle") return HoldIdle(args[1], std::stoi(args[2]), std::stoi(args[3]));
  } catch (const std::exception& error) {
    std::cerr << "glimbo-bench-client: " << error.what() << "\n";
    return 1;
  }
  std::cerr << "usage: glimbo-bench-client prepare GAME_URL MATCHES FILE | idle HOST PORT CONNECTIONS | "
               "paced HOST PORT FILE PLAYERS CONNECTIONS SECONDS THREADS\n";
  return 2;
}
