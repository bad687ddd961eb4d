#!/usr/bin/env python3
"""The theme generator's legibility rules: they catch the night colours the game shipped with
(keys "not in the word" nearly the colour of untouched keys, a faint failed-day cross, the
opponent's blank cells nearly the grey of "not in the word", the logo's grey tile fading into
the background), they hold for the palettes of today, and the theme files are what the
generator writes."""
import json
import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
import make_themes  # noqa: E402

# The night palette as it stood before the legibility rules.
EARLIER_NIGHT = dict(make_themes.PALETTE["Night"], key_face="#4A4D55", key_text="#F2F2F4", key_wrong="#3F4248",
                     failed_mark="#3F4248", locked_bg="#4A4D55", locked_text="#A4A7AF", wrong="#3F4248",
                     opponent_empty="#292B31")


class ThemeContrastTest(unittest.TestCase):
    def test_earlier_night_colours_fail_the_state_and_text_rules(self):
        faults = "\n".join(make_themes.check("Night", make_themes.colours(EARLIER_NIGHT)))
        for expected in ("keyboard_empty_bg beside keyboard_wrong_bg has contrast 1.19",
                         "calendar_failed_mark beside panel_bg has contrast 1.52",
                         "locked_card_text on locked_card_bg has contrast 3.51",
                         "opponent_cell_empty beside letter_box_wrong_bg has contrast 1.40",
                         "letter_box_wrong_bg beside background has contrast 1.78"):
            self.assertIn(expected, faults)

    def test_shipped_palettes_pass_every_rule(self):
        tables = {theme: make_themes.colours(palette) for theme, palette in make_themes.PALETTE.items()}
        faults = [f for theme, table in tables.items() for f in make_themes.check(theme, table)]
        self.assertEqual(faults + make_themes.check_hues_kept(tables), [])

    def test_marks_must_differ_by_hue_and_keep_it(self):
        day = make_themes.colours(make_themes.PALETTE["Day"])
        # A gold that turned green-yellow stands too close to the green mark.
        close = dict(make_themes.PALETTE["Day"], another="#6DB33C", on_another="#1E1F24")
        self.assertTrue(any("degrees of hue apart" in f for f in make_themes.check("Day", make_themes.colours(close))))
        # A high-contrast orange that turns red at night drifts from its hue.
        night = make_themes.colours(dict(make_themes.PALETTE["Night"], hc_correct="#F53A3A"))
        drifts = make_themes.check_hues_kept({"Day": day, "Night": night})
        self.assertTrue(any(f.startswith("letter_box_correct_spot_bg@high_contrast drifts") for f in drifts), drifts)

    def test_theme_files_are_what_the_generator_writes(self):
        for theme, palette in make_themes.PALETTE.items():
            with open(os.path.join(ROOT, "content", "themes", theme + ".json"), encoding="utf-8") as f:
                self.assertEqual(json.load(f)["colors"], make_themes.colours(palette), theme)


if __name__ == "__main__":
    unittest.main()
