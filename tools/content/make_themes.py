#!/usr/bin/env python3
"""Writes the Day and Night themes and the ThemeElements defaults, and checks that they stay
legible: every text colour reads on its background at 4.5:1 or more; states that only
lightness tells apart (an untouched key and a key marked "not in the word", a blank cell of the
opponent's board and one "not in the word", a calendar mark on its day, the logo's grey tile on
the menu) differ by 3:1 or more; and the mark colours differ by hue, each keeping its hue in
both themes and in the high-contrast set.

    tools/content/make_themes.py

The palette follows ui.md. The statistics bars are grey but for the bar of the guess that won
today's challenge, which is in the colour of a right letter. The mark colours are darkened where white letters on them would
fall short of 4.5:1; letters on the gold "another spot" mark are dark instead. At night the
untouched keys are lighter than a key face of ui.md, since no grey between them and the
dimmed "not in the word" keys would carry both their captions and a 3:1 step. The night's
"not in the word" grey is lighter than the one of ui.md, so it stands 3:1 from the background
(the logo's grey tile) and from the opponent's blank cells, which are hollow slots in the
background's colour.

High-contrast marks: the key K of a mark colour has a twin "K@high_contrast" in each theme,
a colour-blind safe orange and blue, which the game uses instead while the player wants it:
on tiles and keys, the opponent's board, the statistics bar of today's win and the calendar's
solved days (a darker orange by day, where the check mark is drawn on white).
"""
import colorsys
import json
import os
import sys

CONTENT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "content")
MIN_CONTRAST = 4.5
MIN_STATE_CONTRAST = 3.0
# Degrees of hue between the two mark colours, and how far a mark's hue may drift between
# the themes.
MIN_MARK_HUE_GAP = 40
MAX_MARK_HUE_DRIFT = 12
MIN_MARK_SATURATION = 0.3
HIGH_CONTRAST = "@high_contrast"

# Roles of ui.md: the base colours every key below is made of.
PALETTE = {
    "Day": {
        "background": "#F7F5F0", "surface": "#FFFFFF", "text": "#1E1F24", "muted": "#6B6E76",
        "accent": "#3871E3", "outline": "#D3D6DA", "opponent_empty": "#D3D6DA", "correct": "#3F8348", "another": "#D8B23C",
        "wrong": "#73767C", "on_mark": "#FFFFFF", "on_another": "#1E1F24", "key_face": "#DCDFE4",
        "key_text": "#1E1F24", "typed_outline": "#878A8C", "dim": "#00000073", "error": "#B3261E",
        "input": "#F0F1F3", "link": "#2F62C8", "key_wrong": "#73767C", "locked_bg": "#E6E8EC",
        "locked_text": "#55585F", "failed_mark": "#73767C", "hc_correct": "#F5793A", "hc_another": "#85C0F9",
        "on_hc": "#1E1F24", "hc_correct_mark": "#D2621F",
    },
    "Night": {
        "background": "#16171B", "surface": "#23252B", "text": "#F2F2F4", "muted": "#A4A7AF",
        "accent": "#4A73CA", "outline": "#3A3C42", "opponent_empty": "#16171B", "correct": "#41844A", "another": "#C9A43A",
        "wrong": "#63666D", "on_mark": "#FFFFFF", "on_another": "#16171B", "key_face": "#6F737B",
        "key_text": "#FFFFFF", "typed_outline": "#5F626A", "dim": "#00000073", "error": "#F2B8B5",
        "input": "#2E3037", "link": "#8FB0F7", "key_wrong": "#1E1F23", "locked_bg": "#2E3037",
        "locked_text": "#A4A7AF", "failed_mark": "#A4A7AF", "hc_correct": "#F5793A", "hc_another": "#85C0F9",
        "on_hc": "#16171B", "hc_correct_mark": "#F5793A",
    },
}

# Every colour key: the keys the game's code sets, then the designer keys of the screens.
COLOR_KEYS = {
    "letter_box_empty_bg": "surface", "letter_box_empty_text": "text",
    "letter_box_correct_spot_bg": "correct", "letter_box_correct_spot_text": "on_mark",
    "letter_box_another_spot_bg": "another", "letter_box_another_spot_text": "on_another",
    "letter_box_wrong_bg": "wrong", "letter_box_wrong_text": "on_mark",
    "keyboard_empty_bg": "key_face", "keyboard_empty_text": "key_text",
    "keyboard_correct_spot_bg": "correct", "keyboard_correct_spot_text": "on_mark",
    "keyboard_another_spot_bg": "another", "keyboard_another_spot_text": "on_another",
    "keyboard_wrong_bg": "key_wrong", "keyboard_wrong_text": "on_mark",
    "letter_box_outline": "outline", "letter_box_typed_outline": "typed_outline",
    "background": "background", "surface": "surface", "text": "text", "text_muted": "muted",
    "title_text": "text", "header_text": "text", "top_bar_bg": "background", "top_bar_icon": "text",
    "top_bar_text": "text", "accent_button_bg": "accent", "accent_button_text": "on_mark",
    "secondary_button_bg": "key_face", "secondary_button_text": "key_text",
    "menu_button_bg": "surface", "menu_button_text": "text", "card_bg": "surface", "card_text": "text",
    "card_muted_text": "muted", "panel_bg": "surface", "panel_dim": "dim", "panel_close_icon": "muted",
    "panel_title_text": "text", "panel_text": "text", "message_bg": "text", "message_text": "background",
    "progress_bar_bg": "outline", "progress_bar_fill": "correct", "progress_text": "muted",
    "lock_icon": "muted", "stats_bar_bg": "wrong", "stats_bar_fill": "wrong", "stats_bar_text": "on_mark",
    "stats_bar_today": "correct", "stats_bar_today_text": "on_mark",
    "stats_value_text": "text", "stats_label_text": "muted", "calendar_header_text": "text",
    "calendar_arrow": "text", "calendar_day_initial_text": "muted", "calendar_day_text": "text",
    "calendar_future_day_text": "muted", "calendar_today_outline": "accent", "calendar_solved_mark": "correct",
    "calendar_failed_mark": "failed_mark", "calendar_missed_mark": "muted", "calendar_late_mark": "accent", "countdown_text": "text",
    "match_timer_text": "text", "match_timer_warning": "error", "versus_bar_local": "accent",
    "versus_bar_opponent": "another", "versus_bar_tie": "wrong", "player_name_local": "link",
    "player_name_opponent": "text", "opponent_cell_empty": "opponent_empty", "input_bg": "input", "input_text": "text",
    "input_placeholder": "muted", "error_text": "error", "room_code_text": "text", "spinner": "accent",
    "avatar_frame": "surface", "star_inactive": "outline", "star_active": "another", "logo_tile_bg": "correct",
    "logo_tile_text": "on_mark", "language_button_bg": "surface", "language_button_text": "text",
    "icon": "text", "icon_muted": "muted", "locked_card_bg": "locked_bg", "locked_card_text": "locked_text",
    "language_badge_ring": "surface", "switch_off_bg": "typed_outline", "switch_on_bg": "accent", "switch_knob": "surface",
}

# The mark colours and their twins in the high-contrast set.
HIGH_CONTRAST_KEYS = {
    "letter_box_correct_spot_bg": "hc_correct", "letter_box_correct_spot_text": "on_hc",
    "letter_box_another_spot_bg": "hc_another", "letter_box_another_spot_text": "on_hc",
    "keyboard_correct_spot_bg": "hc_correct", "keyboard_correct_spot_text": "on_hc",
    "keyboard_another_spot_bg": "hc_another", "keyboard_another_spot_text": "on_hc",
    "stats_bar_today": "hc_correct", "stats_bar_today_text": "on_hc", "calendar_solved_mark": "hc_correct_mark",
}

# Text colours and the background each one is read on.
TEXT_ON = {
    "letter_box_empty_text": "letter_box_empty_bg", "letter_box_correct_spot_text": "letter_box_correct_spot_bg",
    "letter_box_another_spot_text": "letter_box_another_spot_bg", "letter_box_wrong_text": "letter_box_wrong_bg",
    "keyboard_empty_text": "keyboard_empty_bg", "keyboard_correct_spot_text": "keyboard_correct_spot_bg",
    "keyboard_another_spot_text": "keyboard_another_spot_bg", "keyboard_wrong_text": "keyboard_wrong_bg",
    "text": "background", "text_muted": "background", "title_text": "background", "header_text": "background",
    "top_bar_text": "top_bar_bg", "accent_button_text": "accent_button_bg",
    "secondary_button_text": "secondary_button_bg", "menu_button_text": "menu_button_bg", "card_text": "card_bg",
    "card_muted_text": "card_bg", "panel_title_text": "panel_bg", "panel_text": "panel_bg",
    "message_text": "message_bg", "progress_text": "card_bg", "stats_bar_text": "stats_bar_fill",
    "stats_bar_today_text": "stats_bar_today",
    "stats_value_text": "panel_bg", "stats_label_text": "panel_bg", "calendar_header_text": "panel_bg",
    "calendar_day_initial_text": "panel_bg", "calendar_day_text": "panel_bg", "calendar_future_day_text": "panel_bg",
    "countdown_text": "card_bg", "match_timer_text": "top_bar_bg", "match_timer_warning": "top_bar_bg",
    "player_name_local": "panel_bg", "player_name_opponent": "panel_bg", "input_text": "input_bg",
    "input_placeholder": "input_bg", "error_text": "panel_bg", "room_code_text": "panel_bg",
    "logo_tile_text": "logo_tile_bg", "language_button_text": "language_button_bg",
    "locked_card_text": "locked_card_bg", "text_muted@panel": "panel_bg", "stats_bar_text@empty": "stats_bar_bg",
}

# States that only lightness tells apart, each pair read side by side.
STATE_PAIRS = [
    ("keyboard_empty_bg", "keyboard_wrong_bg"), ("opponent_cell_empty", "letter_box_wrong_bg"),
    ("letter_box_wrong_bg", "background"),
    ("calendar_solved_mark", "panel_bg"), ("calendar_failed_mark", "panel_bg"),
    ("calendar_missed_mark", "panel_bg"), ("calendar_late_mark", "panel_bg"), ("calendar_today_outline", "panel_bg"),
]

# The two marks whose hues tell them apart: on the board and on the keys.
MARK_PAIRS = [
    ("letter_box_correct_spot_bg", "letter_box_another_spot_bg"),
    ("keyboard_correct_spot_bg", "keyboard_another_spot_bg"),
]

PICTURES = {
    "Day": {"theme_button_icon": "pictures/icons/theme_day"},
    "Night": {"theme_button_icon": "pictures/icons/theme_night"},
}
DEFAULT_PICTURES = {"theme_button_icon": "pictures/icons/theme_day", "logo": "pictures/logo"}


def luminance(hex_colour):
    channels = [int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    linear = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def contrast(a, b):
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def hue_and_saturation(hex_colour):
    r, g, b = (int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, _, s = colorsys.rgb_to_hls(r, g, b)
    return h * 360, s


def hue_gap(a, b):
    gap = abs(hue_and_saturation(a)[0] - hue_and_saturation(b)[0]) % 360
    return min(gap, 360 - gap)


def colours(palette):
    """Every key of a theme from its palette of roles, with the high-contrast twins."""
    table = {key: palette[role] for key, role in COLOR_KEYS.items()}
    table.update({key + HIGH_CONTRAST: palette[role] for key, role in HIGH_CONTRAST_KEYS.items()})
    return table


def with_high_contrast(table):
    """The table as the game shows it with high-contrast marks on."""
    shown = dict(table)
    shown.update({key: table[key + HIGH_CONTRAST] for key in HIGH_CONTRAST_KEYS})
    return shown


def colour_of(table, key):
    # "key@place" names a colour read somewhere other than its usual background.
    return table[key.split("@")[0]]


def check(theme, table):
    """The faults of one theme's table, each a line naming the keys and the figure."""
    faults = []
    for marks, label in ((table, theme), (with_high_contrast(table), theme + " high-contrast")):
        for text, background in TEXT_ON.items():
            ratio = contrast(colour_of(marks, text), marks[background])
            if ratio < MIN_CONTRAST:
                faults.append(f"{label}: {text} on {background} has contrast {ratio:.2f}, below {MIN_CONTRAST}")
        for first, second in STATE_PAIRS:
            ratio = contrast(marks[first], marks[second])
            if ratio < MIN_STATE_CONTRAST:
                faults.append(f"{label}: {first} beside {second} has contrast {ratio:.2f}, below {MIN_STATE_CONTRAST}")
        for first, second in MARK_PAIRS:
            for key in (first, second):
                if hue_and_saturation(marks[key])[1] < MIN_MARK_SATURATION:
                    faults.append(f"{label}: {key} {marks[key]} is too grey to carry a hue")
            gap = hue_gap(marks[first], marks[second])
            if gap < MIN_MARK_HUE_GAP:
                faults.append(f"{label}: {first} and {second} are {gap:.0f} degrees of hue apart, below {MIN_MARK_HUE_GAP}")
    return faults


def check_hues_kept(tables):
    """A mark keeps its hue from day to night, in both sets of marks."""
    faults = []
    day, night = tables["Day"], tables["Night"]
    for first, second in MARK_PAIRS:
        for key in (first, second, first + HIGH_CONTRAST, second + HIGH_CONTRAST):
            drift = hue_gap(day[key], night[key])
            if drift > MAX_MARK_HUE_DRIFT:
                faults.append(f"{key} drifts {drift:.0f} degrees of hue from Day to Night, above {MAX_MARK_HUE_DRIFT}")
    return faults


def write(name, table):
    with open(os.path.join(CONTENT, "themes", name + ".json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump(table, f, indent=2)
        f.write("\n")


def main():
    tables = {theme: colours(PALETTE[theme]) for theme in ("Day", "Night")}
    faults = [fault for theme, table in tables.items() for fault in check(theme, table)]
    faults += check_hues_kept(tables)
    if faults:
        sys.exit("\n".join(faults))
    for theme, table in tables.items():
        write(theme, {"colors": table, "pictures": PICTURES[theme]})
    write("ThemeElements", {"colors": tables["Day"], "pictures": DEFAULT_PICTURES})
    print(f"{len(tables['Day'])} colour keys; texts reach {MIN_CONTRAST}:1, states {MIN_STATE_CONTRAST}:1, "
          f"marks differ by hue in both themes, with and without high-contrast marks")


if __name__ == "__main__":
    main()
