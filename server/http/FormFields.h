#pragma once
// The text fields of a multipart/form-data body, by name. The game sends one part per
// field; a body that is not such a form, or names a field twice, is refused.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace glimbo::service {

class FormFields {
 public:
  // Throws RequestError: 415 for another content type, 400 for a malformed body.
  static FormFields Parse(std::string_view contentType, std::string_view body);
  // The same through the general multipart reader alone, whatever the form's shape (Parse
  // reads the game's own shape, SimpleForm, by hand): the two must agree.
  static FormFields ParseAnyShape(std::string_view contentType, std::string_view body);

  // Throws RequestError 400 "missing_field" when the field is absent.
  const std::string& Required(const std::string& name) const;
  std::optional<std::string> Optional(const std::string& name) const;

  bool operator==(const FormFields&) const = default;

 private:
  // Throws RequestError 400 "duplicate_field" for a name given twice.
  void Add(std::string_view name, std::string_view value);

  std::map<std::string, std::string, std::less<>> fields_;
};

}  // namespace glimbo::service
