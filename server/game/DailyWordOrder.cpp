#include "server/game/DailyWordOrder.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace glimbo::service {
namespace {

// A stream of unpredictable numbers, the same for the same key and label: HMAC-SHA256 of
// the label and a running counter.
class KeyedStream {
 public:
  KeyedStream(const std::string& key, std::string label) : key_(key), label_(std::move(label)) {}

  std::uint64_t Next() {
    const std::string message = label_ + ":" + std::to_string(counter_++);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &length)) {
      throw std::runtime_error("HMAC failed");
    }
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = (value << 8) | digest[static_cast<std::size_t>(i)];
    return value;
  }

  // Uniform in [0, bound), by rejecting the ragged top of the range.
  std::uint64_t Below(std::uint64_t bound) {
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t value = 0;
    do value = Next();
    while (value >= limit);
    return value % bound;
  }

 private:
  const std::string& key_;
  std::string label_;
  std::uint64_t counter_ = 0;
};

}  // namespace

std::vector<std::size_t> DailyWordOrder::Shuffled(const std::string& language, std::int64_t cycle,
                                                  std::size_t listSize) const {
  std::vector<std::size_t> order(listSize);
  std::iota(order.begin(), order.end(), std::size_t{0});
  KeyedStream stream(key_, language + ":" + std::to_string(cycle));
  for (std::size_t i = 0; i + 1 < listSize; ++i) {
    const std::size_t pick = i + static_cast<std::size_t>(stream.Below(listSize - i));
    std::swap(order[i], order[pick]);
  }
  return order;
}

std::vector<std::size_t> DailyWordOrder::CycleOrder(const std::string& language, std::int64_t cycle,
                                                    std::size_t listSize) const {
  std::vector<std::size_t> order = Shuffled(language, cycle, listSize);
  // Only the head of a cycle is rearranged, with words from its middle: the tail stays as
  // shuffled, so the next cycle can see it without looking further back. A list shorter than
  // three gaps keeps a third of its length apart instead.
  const std::size_t gap = std::min(kRepeatGapDays, listSize / 3);
  if (cycle == 0 || gap == 0) return order;
  const std::vector<std::size_t> previous = Shuffled(language, cycle - 1, listSize);
  const std::unordered_set<std::size_t> previousTail(previous.end() - static_cast<std::ptrdiff_t>(gap), previous.end());
  std::size_t spare = gap;
  for (std::size_t day = 0; day < gap; ++day) {
    if (!previousTail.contains(order[day])) continue;
    while (previousTail.contains(order[spare])) ++spare;  // the middle holds enough others
    std::swap(order[day], order[spare++]);
  }
  return order;
}

std::size_t DailyWordOrder::IndexForDay(const std::string& language, std::int64_t dayNo, std::size_t listSize) const {
  if (listSize == 0 || dayNo < 1) throw std::invalid_argument("no daily word for this day");
  const auto size = static_cast<std::int64_t>(listSize);
  return CycleOrder(language, (dayNo - 1) / size, listSize)[static_cast<std::size_t>((dayNo - 1) % size)];
}

}  // namespace glimbo::service
