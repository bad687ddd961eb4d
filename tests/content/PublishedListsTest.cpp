// The ladders and the daily words are published: a player's progress is a level number and the
// daily calendar a day index, so a word moved in either list changes a stored level's answer or
// a past day's word. Each list keeps its length and its order (a digest of its lines); a list
// may only be rewritten together with a plan for the progress and calendars stored against it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/ContentFiles.h"

namespace glimbo {
namespace {

// FNV-1a over the lines, each with its line end.
std::uint64_t LinesDigest(const std::vector<std::string>& lines) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  auto add = [&](unsigned char byte) { hash = (hash ^ byte) * 0x100000001b3u; };
  for (const auto& line : lines) {
    for (const char c : line) add(static_cast<unsigned char>(c));
    add('\n');
  }
  return hash;
}

TEST(PublishedWordLists, LaddersAndDailyWordsKeepTheirLengthAndOrder) {
  struct Published {
    std::string path;
    size_t words;
    std::uint64_t digest;
  };
  const std::vector<Published> lists = {
      {"levels/English/4.txt", 300, 0xa4a19dd23bb98de1u}, {"levels/English/5.txt", 500, 0x1a2d2a85f7df6741u},
      {"levels/English/6.txt", 300, 0xc0617c52caf5beb8u}, {"levels/English/7.txt", 300, 0x9b32e1db445bfa36u},
      {"daily/English.txt", 731, 0xa73b9da597c0b85eu},    {"levels/Turkish/4.txt", 412, 0x39cba988816be94au},
      {"levels/Turkish/5.txt", 500, 0xd09cfa863e829b30u}, {"levels/Turkish/6.txt", 490, 0x7cc61f9b805f97f4u},
      {"levels/Turkish/7.txt", 326, 0x159006a3103b5bcbu}, {"daily/Turkish.txt", 731, 0x834069c81ddd1539u},
      {"levels/German/4.txt", 466, 0xc9a952a54719d19cu},  {"levels/German/5.txt", 500, 0x64f8b13d17e2d6d7u},
      {"levels/German/6.txt", 496, 0x1480c641eee0847du},  {"levels/German/7.txt", 328, 0xa64735d71f3666e1u},
      {"daily/German.txt", 731, 0x49c90353115a9456u},     {"levels/Spanish/4.txt", 333, 0x9e821d978ee5ff7eu},
      {"levels/Spanish/5.txt", 500, 0xbbba75f6eb3a85fcu}, {"levels/Spanish/6.txt", 459, 0x9eaee8f435f0cfe5u},
      {"levels/Spanish/7.txt", 341, 0x5e023876942d708bu}, {"daily/Spanish.txt", 731, 0xc403cbaf06657776u},
  };
  for (const auto& list : lists) {
    const auto words = ReadLines(std::filesystem::path(GLIMBO_CONTENT_DIR) / list.path);
    EXPECT_EQ(words.size(), list.words) << list.path;
    EXPECT_EQ(LinesDigest(words), list.digest) << list.path << ": a published word moved";
  }
}

}  // namespace
}  // namespace glimbo
