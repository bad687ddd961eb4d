/*
 * Checks how a DesignTable reads typed values from a JSON file and how it words its errors. The
 * fixture writes a sample file into a temporary folder and makes that folder the resource root, so
 * tables are opened by a name without ".json". The sample holds good values for the first test and
 * deliberately unfit ones for the second. The second test adds two bad files and runs a list of
 * failing reads, comparing the start of each message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/scene/DesignTable.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

class DesignTableTest : public ::testing::Test {
 protected:
  DesignTableTest() {
    // An ofstream does not create folders, so without this the sample would not be written and the
    // tables would not be found.
    std::filesystem::create_directories(content.Path() / "ui");
    // The last two values and the second language entry serve the error cases: three numbers where
    // a size has two, a colour given by name, and an entry without a label.
    Write("ui/sample", R"({
      "cellSize": 62,
      "cardSize": [340, 280],
      "tint": "#3871E3",
      "pictures": {"win": "pictures/results/win"},
      "languages": [{"label": "English"}, {"badge": "pictures/languages/Turkish"}],
      "flatSize": [340, 280, 12],
      "wrongTint": "blue"
    })");
    // The root is static state, so it is set again for each test to point at that test's own
    // folder.
    Resources::SetRoot(content.Path());
  }
  void Write(const std::string& file, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a table reads it.
    std::ofstream(content.Path() / (file + ".json")) << text;
  }
  // A read that does not throw gives "no error", which matches no expected message and so fails
  // its case with a clear text. Other exception types pass through and fail the test.
  static std::string ErrorOf(const std::function<void()>& read) {
    try {
      read();
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "no error";
  }

  testing::TempFolder content;
};

TEST_F(DesignTableTest, ReadsNumbersSizesColoursAndNestedTables) {
  const DesignTable table("ui/sample");
  EXPECT_EQ(table.Get<float>("cellSize"), 62);
  const Vec2 card = table.Get<Vec2>("cardSize");
  EXPECT_EQ(card.x, 340);
  EXPECT_EQ(card.y, 280);
  EXPECT_EQ(table.Get<Color>("tint"), *Color::FromHex("#3871E3"));
  EXPECT_EQ(table.Get<DesignTable>("pictures").Get<std::string>("win"), "pictures/results/win");
  const auto languages = table.Get<std::vector<DesignTable>>("languages");
  ASSERT_EQ(languages.size(), 2u);
  EXPECT_EQ(languages[0].Get<std::string>("label"), "English");
  // A nested table still reports the file it came from, which the messages for nested keys depend
  // on.
  EXPECT_EQ(languages[1].File(), "ui/sample");
}

// Shipped values stop the start when they are wrong, so every message must lead the designer
// to the file and the value.
TEST_F(DesignTableTest, EveryErrorNamesTheFileAndTheKey) {
  Write("ui/broken", "{\"cellSize\": ");
  Write("ui/list", "[1, 2]");
  const DesignTable table("ui/sample");
  // Messages that end in a colon and a space are followed by a further cause, which is left open
  // here. Nested keys are spelled as a path, such as languages[1].label.
  const struct {
    const char* what;
    std::function<void()> read;
    std::string message;
  } cases[] = {
      {"missing key", [&] { table.Get<float>("rowGap"); }, "design value rowGap of ui/sample: "},
      {"text for a number", [&] { table.Get<float>("tint"); }, "design value tint of ui/sample: "},
      {"three numbers for a size", [&] { table.Get<Vec2>("flatSize"); },
       "design value flatSize of ui/sample: not a size [width, height]"},
      {"a name for a colour", [&] { table.Get<Color>("wrongTint"); },
       "design value wrongTint of ui/sample: not a colour"},
      {"a number for a table", [&] { table.Get<DesignTable>("cellSize"); },
       "design value cellSize of ui/sample: not a table of named values"},
      {"missing key in a list entry",
       [&] { table.Get<std::vector<DesignTable>>("languages").at(1).Get<std::string>("label"); },
       "design value languages[1].label of ui/sample: "},
      {"missing key in a nested table", [&] { table.Get<DesignTable>("pictures").Get<std::string>("lose"); },
       "design value pictures.lose of ui/sample: "},
      {"a number for a clip", [&] { table.Clip("cellSize"); }, "clip cellSize of ui/sample: "},
      {"missing file", [] { DesignTable("ui/none"); }, "design values not found: ui/none.json"},
      {"broken JSON", [] { DesignTable("ui/broken"); }, "design values ui/broken cannot be read: "},
      {"a list for a table", [] { DesignTable("ui/list"); }, "design values ui/list are not a table of named values"},
  };
  for (const auto& c : cases) {
    // rfind with position 0 looks only at the start, so 0 means that the error begins with the
    // expected message.
    EXPECT_EQ(ErrorOf(c.read).rfind(c.message, 0), 0u) << c.what << ": " << ErrorOf(c.read);
  }
}

}  // namespace
}  // namespace glimbo
