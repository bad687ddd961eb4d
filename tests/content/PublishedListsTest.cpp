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
      {"levels/English/4.txt", 300, 0xa4a19dd23bb98de1u}, {"levels/English/5.txt", 500, 0xc1dd045632d6fc51u},
      {"levels/English/6.txt", 300, 0x98ddcc70d20716f5u}, {"levels/English/7.txt", 300, 0x71a670e75f992971u},
      {"daily/English.txt", 731, 0x7318ead127cf686eu},    {"levels/Turkish/4.txt", 412, 0xa311983aafb03907u},
      {"levels/Turkish/5.txt", 500, 0xea6b7afc359f545du}, {"levels/Turkish/6.txt", 490, 0x9d945c5f4643ee46u},
      {"levels/Turkish/7.txt", 326, 0x4438bf598d0c6a16u}, {"daily/Turkish.txt", 731, 0xf6c92468701f8fafu},
      {"levels/German/4.txt", 466, 0xd3c9b82b7c3deba2u},  {"levels/German/5.txt", 500, 0x7d4b518ed4842752u},
      {"levels/German/6.txt", 496, 0xbeb9a427bed23198u},  {"levels/German/7.txt", 328, 0x0d0540a0661ccd90u},
      {"daily/German.txt", 731, 0x2380acc779723aabu},     {"levels/Spanish/4.txt", 333, 0xbf55a66fd6e37b6au},
      {"levels/Spanish/5.txt", 500, 0xf94e10bd83728a50u}, {"levels/Spanish/6.txt", 459, 0x6b715e982103945du},
      {"levels/Spanish/7.txt", 341, 0x5e023876942d708bu}, {"daily/Spanish.txt", 731, 0xb96ba78f14fd70e2u},
  };
  for (const auto& list : lists) {
    const auto words = ReadLines(std::filesystem::path(GLIMBO_CONTENT_DIR) / list.path);
    EXPECT_EQ(words.size(), list.words) << list.path;
    EXPECT_EQ(LinesDigest(words), list.digest) << list.path << ": a published word moved";
  }
}

}  // namespace
}  // namespace glimbo
