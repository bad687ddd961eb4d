#pragma once
// Declares a plain record's JSON conversions in its header, so the files that include the
// header need not compile nlohmann-json's machinery. The record's own source file defines them
// with GLIMBO_JSON_RECORD (common/json/JsonRecord.h).
#include <nlohmann/json_fwd.hpp>

#define GLIMBO_JSON_RECORD_DECLARE(Type)                                      \
  void to_json(nlohmann::ordered_json& glimboJson, const Type& glimboRecord); \
  void from_json(const nlohmann::ordered_json& glimboJson, Type& glimboRecord);
