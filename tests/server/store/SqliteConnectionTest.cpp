// A SQLite connection that cannot be set up gives back all it took. The service opens store
// connections as it needs them, also while a flood of clients holds nearly every descriptor
// of the process: a failed open that kept its file open would leave fewer each time, until
// the store could never be opened again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "server/store/SqliteConnection.h"
#include "tests/support/TempFolder.h"

namespace glimbo::service {
namespace {

std::ptrdiff_t OpenDescriptors() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
}

TEST(SqliteConnectionTest, AFileThatIsNoStoreIsRefusedAndLeftClosed) {
  glimbo::testing::TempFolder folder;
  const auto file = folder.Path() / "glimbo-service.db";
  // SQLite opens the file before it reads a page of it: the first statement finds it is none.
  std::ofstream(file) << std::string(8192, 'x');
  const auto before = OpenDescriptors();
  EXPECT_ANY_THROW(SqliteConnection{file});
  EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
}  // namespace glimbo::service
