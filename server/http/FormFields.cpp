/*
 * Turns a multipart body into named text fields, trying the simple reader first and the general
 * multipart reader when that gives nothing. Both paths store fields through Add, so a repeated
 * name is refused either way. Faults in the form are thrown as RequestError with an HTTP status
 * and a short code.
 */
#include "server/http/FormFields.h"

#include <cctype>

#include <restinio/helpers/http_field_parsers/content-disposition.hpp>
#include <restinio/helpers/http_field_parsers/content-type.hpp>
#include <restinio/helpers/multipart_body.hpp>

#include "server/http/Reply.h"
#include "server/http/SimpleForm.h"

namespace glimbo::service {
namespace {

namespace hfp = restinio::http_field_parsers;
namespace mp = restinio::multipart_body;

bool SameCaseless(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter because std::tolower is undefined for negative values other than EOF, which
    // a plain char above 127 can be.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

std::string BoundaryMark(std::string_view contentType) {
  const auto parsed = hfp::content_type_value_t::try_parse(contentType);
  if (!parsed || !SameCaseless(parsed->media_type.type, "multipart") ||
      !SameCaseless(parsed->media_type.subtype, "form-data")) {
    throw RequestError(415, "not_multipart", "the body must be multipart/form-data");
  }
  const auto boundary = hfp::find_first(parsed->media_type.parameters, "boundary");
  // check_boundary_value returns an error when the value is bad and nothing when it is good, so a
  // result here means refusal.
  if (!boundary || mp::check_boundary_value(*boundary)) {
    throw RequestError(400, "malformed_form", "the multipart boundary is missing or invalid");
  }
  // Delimiters in the body carry two dashes before the declared boundary, and the splitter expects
  // them in its mark: "abc" becomes "--abc".
  return "--" + std::string(*boundary);
}

}  // namespace

void FormFields::Add(std::string_view name, std::string_view value) {
  // emplace leaves the first value in place and reports false when the name already exists.
  if (!fields_.emplace(std::string(name), std::string(value)).second) {
    throw RequestError(400, "duplicate_field", "the form names the field \"" + std::string(name) + "\" twice");
  }
}

FormFields FormFields::Parse(std::string_view contentType, std::string_view body) {
  const auto simple = ReadSimpleForm(contentType, body);
  if (!simple) return ParseAnyShape(contentType, body);
  FormFields form;
  for (const auto& [name, value] : *simple) form.Add(name, value);
  return form;
}

FormFields FormFields::ParseAnyShape(std::string_view contentType, std::string_view body) {
  FormFields form;
  const std::string mark = BoundaryMark(contentType);
  const auto parts = mp::split_multipart_body(body, mark);
  // An empty body passes and gives a form without fields, so a missing field shows up only in
  // Required.
  if (parts.empty() && !body.empty()) throw RequestError(400, "malformed_form", "the multipart body is malformed");
  for (const auto& rawPart : parts) {
    const auto part = mp::try_parse_part(rawPart);
    if (!part) throw RequestError(400, "malformed_form", "a part of the form is malformed");
    const auto disposition = part->fields.opt_value_of(restinio::http_field::content_disposition);
    if (!disposition) throw RequestError(400, "malformed_form", "a part of the form has no disposition");
    const auto parsed = hfp::content_disposition_value_t::try_parse(*disposition);
    if (!parsed || !SameCaseless(parsed->value, "form-data")) {
      throw RequestError(400, "malformed_form", "a part of the form has no form-data disposition");
    }
    const auto name = hfp::find_first(parsed->parameters, "name");
    if (!name) throw RequestError(400, "malformed_form", "a part of the form has no name");
    // Add copies the name and value into strings, so the form does not depend on the request body
    // afterwards.
    form.Add(*name, part->body);
  }
  return form;
}

// A field sent with an empty value counts as present. The reference points into this form and must
// not outlive it.
const std::string& FormFields::Required(const std::string& name) const {
  const auto found = fields_.find(name);
  if (found == fields_.end()) throw RequestError(400, "missing_field", "the field \"" + name + "\" is missing");
  return found->second;
}

std::optional<std::string> FormFields::Optional(const std::string& name) const {
  const auto found = fields_.find(name);
  if (found == fields_.end()) return std::nullopt;
  return found->second;
}

}  // namespace glimbo::service
