#pragma once
// How long one HTTP request may take: to reach the server (connect, including the TLS
// handshake), and in all, from its start to the last byte of the answer. Every request has
// both: a limit of zero or less stands for the default, never for "wait for ever".
namespace glimbo {

struct HttpTimeLimits {
  static constexpr double kDefaultConnectSeconds = 10;
  static constexpr double kDefaultTotalSeconds = 30;

  HttpTimeLimits() = default;
  // A limit for the whole exchange, with the default connect limit (or the whole limit, when
  // that is shorter).
  HttpTimeLimits(double totalSeconds) : totalSeconds(totalSeconds) {}
  HttpTimeLimits(double connectSeconds, double totalSeconds)
      : connectSeconds(connectSeconds), totalSeconds(totalSeconds) {}

  double connectSeconds = kDefaultConnectSeconds;
  double totalSeconds = kDefaultTotalSeconds;

  double Total() const { return totalSeconds > 0 ? totalSeconds : kDefaultTotalSeconds; }
  double Connect() const {
    const double connect = connectSeconds > 0 ? connectSeconds : kDefaultConnectSeconds;
    return connect < Total() ? connect : Total();
  }
};

}  // namespace glimbo
