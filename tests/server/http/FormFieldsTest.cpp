// The game's own shape of form is read by hand, every other shape by the general multipart
// reader: whatever the shape, both give the same fields or the same refusal.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "server/http/FormFields.h"
#include "server/http/Reply.h"

namespace glimbo::service {
namespace {

using Outcome = std::variant<FormFields, std::string>;

// Turns a parse into a value that can be compared, so that a refusal is checked like a result.
// Both readers share this signature and are passed in as pointers. Only a RequestError counts as a
// refusal; another exception escapes and fails the test.
Outcome Read(FormFields (*parse)(std::string_view, std::string_view), std::string_view type, std::string_view body) {
  try {
    return parse(type, body);
  } catch (const RequestError& error) {
    // Code and message both go into the text, so two readers that refuse the same form for
    // different reasons compare as unequal.
    return error.Code() + ": " + error.what();
  }
}

// In the bodies below each delimiter is this boundary with two dashes before it, and the closing
// one has two more after it.
constexpr const char* kType = "multipart/form-data; boundary=XyZ-9_b";

struct Case {
  const char* what;
  const char* type;
  std::string body;
  // An empty string is not a refusal: it expects the field to be there with nothing in it.
  const char* uid;  // the "uid" field it gives, or nullptr for a refusal
};

// Some neighbours differ by little but end differently. Text after the closing delimiter's line
// end, such as "bye", is passed over, while a closing delimiter without that line end is refused.
// A value containing the boundary is refused, whether at a line's start or after an "a", and a
// repeated "uid" is refused rather than one of the two being picked.
const Case kCases[] = {
    {"the game's own shape", kType,
     "--XyZ-9_b\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\nu-1\r\n"
     "--XyZ-9_b\r\nContent-Disposition: form-data; name=\"lang\"\r\n\r\nEnglish\r\n--XyZ-9_b--\r\n",
     "u-1"},
    {"no line end after the closing delimiter", kType,
     "--XyZ-9_b\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\nu-2\r\n--XyZ-9_b--", nullptr},
    {"an empty value", kType, "--XyZ-9_b\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\n\r\n--XyZ-9_b--\r\n",
     ""},
    {"a value holding a line that starts like the delimiter", kType,
     "--XyZ-9_b\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\na\r\n--XyZ-9_bc\r\n--XyZ-9_b--\r\n", nullptr},
    {"the boundary inside a value, not at a line's start", kType,
     "--XyZ-9_b\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\na--XyZ-9_b\r\n--XyZ-9_b--\r\n", nullptr},
    {"a quoted boundary", "multipart/form-data; boundary=\"XyZ-9_b\"",
     "--XyZ-9_b\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\nu-3\r\n--XyZ-9_b--\r\n", "u-3"},
    {"a part with a content type", kType,
     "--XyZ-9_b\r\nContent-Disposition: form-data; name=\"uid\"\r\nContent-Type: text/plain\r\n\r\nu-4\r\n"
     "--XyZ-9_b--\r\n",
     "u-4"},
    {"a header in lower case", kType,
     "--XyZ-9_b\r\ncontent-disposition: form-data; name=\"uid\"\r\n\r\nu-5\r\n--XyZ-9_b--\r\n", "u-5"},
    {"an epilogue", kType, "--XyZ-9_b\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\nu-6\r\n--XyZ-9_b--\r\nbye",
     "u-6"},
    {"a field named twice", kType,
     "--XyZ-9_b\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\na\r\n"
     "--XyZ-9_b\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\nb\r\n--XyZ-9_b--\r\n",
     nullptr},
    {"no closing delimiter", kType, "--XyZ-9_b\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\nu-7\r\n",
     nullptr},
    {"another content type", "application/x-www-form-urlencoded", "uid=u-8", nullptr},
};

TEST(FormFieldsTest, EveryShapeReadsAsTheGeneralReaderReadsIt) {
  for (const Case& test : kCases) {
    const Outcome parsed = Read(&FormFields::Parse, test.type, test.body);
    // Equal outcomes alone could mean that both readers are wrong in the same way, so the checks
    // below also hold the result against the expected field.
    EXPECT_EQ(parsed, Read(&FormFields::ParseAnyShape, test.type, test.body)) << test.what;
    if (test.uid == nullptr) {
      EXPECT_TRUE(std::holds_alternative<std::string>(parsed)) << test.what;
    } else if (const auto* form = std::get_if<FormFields>(&parsed)) {
      EXPECT_EQ(form->Optional("uid"), test.uid) << test.what;
    } else {
      // A refusal where a field was expected is reported with its code and message, and the
      // remaining cases still run.
      ADD_FAILURE() << test.what << ": " << std::get<std::string>(parsed);
    }
  }
}

}  // namespace
}  // namespace glimbo::service
