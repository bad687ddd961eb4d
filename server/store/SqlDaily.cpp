/*
 * Settles on one stored value per key when several callers propose their own: the insert gives way
 * to an existing row, and the select after it returns the row that stands.
 */
#include "server/store/SqlDaily.h"

namespace glimbo::service {

std::string SqlDaily::DailyWord(const std::string& language, std::int64_t dayNo,
                                const std::function<std::string()>& choose) {
  const char* select = "SELECT word FROM daily_words WHERE language = $1 AND day_no = $2";
  if (auto rows = sql_.Read(select, {language, dayNo}); !rows.empty()) return rows.front().Text(0);
  // Chosen before the transaction begins; the word is dropped if another caller stored one since
  // the read.
  const std::string candidate = choose();
  return sql_.InTransaction([&](SqlConnection& db) {
    db.Exec(
        "INSERT INTO daily_words (language, day_no, word) VALUES ($1, $2, $3) "
        "ON CONFLICT (language, day_no) DO NOTHING",
        {language, dayNo, candidate});
    // Returns the stored word, not the candidate, which may have lost.
    return db.Exec(select, {language, dayNo}).front().Text(0);
  });
}

std::string SqlDaily::SharedSetting(const std::string& name, const std::string& candidate) {
  // With no read beforehand, each call opens a transaction, even when the setting exists.
  return sql_.InTransaction([&](SqlConnection& db) {
    db.Exec("INSERT INTO shared_settings (name, value) VALUES ($1, $2) ON CONFLICT (name) DO NOTHING",
            {name, candidate});
    return db.Exec("SELECT value FROM shared_settings WHERE name = $1", {name}).front().Text(0);
  });
}

}  // namespace glimbo::service
