#!/usr/bin/env python3
"""Draws the avatar parts and the game's icons as SVG into content/.

    tools/content/make_pictures.py

Every avatar part shares one 256 x 256 canvas, so any body, kit, hair and face layer
into one portrait: the body (head, neck, shoulders) below, the kit over the shoulders,
then the face, then the hair on top.
"""
import os

CONTENT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "content")
CANVAS = '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">{}</svg>\n'
ICON = ('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 24 24" fill="none" '
        'stroke="#1E1F24" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">{}</svg>\n')

SKIN = [("#F2C9A0", "#D9A77C"), ("#C68E5F", "#A9743F"), ("#8A5A3B", "#6E4529")]
KIT_COLOURS = ["#E4572E", "#3D7BF7", "#4FA45A", "#D8B23C", "#8549CB", "#17BEBB", "#F28AB2", "#2E2E3A",
               "#FF8C42", "#6C8EAD", "#B23A48", "#59C3C3", "#F6AE2D", "#3A6351", "#9D8DF1", "#E0E0E0",
               "#1770AB"]
HAIR_COLOURS = ["#2B1B12", "#6B3E26", "#C68642", "#E6C27A", "#A23B2A", "#4A4A4A", "#2B1B12"]


def write(path, text):
    full = os.path.join(CONTENT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def body(skin, shade):
    return CANVAS.format(
        f'<path d="M40 256 C40 200 80 186 128 186 C176 186 216 200 216 256 Z" fill="{skin}"/>'
        f'<rect x="110" y="150" width="36" height="46" rx="14" fill="{shade}"/>'
        f'<ellipse cx="72" cy="118" rx="10" ry="14" fill="{shade}"/>'
        f'<ellipse cx="184" cy="118" rx="10" ry="14" fill="{shade}"/>'
        f'<ellipse cx="128" cy="110" rx="56" ry="62" fill="{skin}"/>')


def kit(n):
    colour = KIT_COLOURS[n]
    style = n % 4
    detail = ""
    if style == 0:  # round collar
        detail = '<path d="M104 196 Q128 222 152 196" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="6"/>'
    elif style == 1:  # v-neck
        detail = '<path d="M106 194 L128 226 L150 194" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="6"/>'
    elif style == 2:  # stripes
        detail = ('<rect x="40" y="226" width="176" height="8" fill="#FFFFFF" fill-opacity="0.55"/>'
                  '<rect x="40" y="242" width="176" height="8" fill="#FFFFFF" fill-opacity="0.55"/>')
    else:  # hoodie strings
        detail = ('<path d="M100 194 Q128 214 156 194" fill="none" stroke="#000000" stroke-opacity="0.25" stroke-width="8"/>'
                  '<line x1="118" y1="206" x2="116" y2="236" stroke="#FFFFFF" stroke-width="4"/>'
                  '<line x1="138" y1="206" x2="140" y2="236" stroke="#FFFFFF" stroke-width="4"/>')
    return CANVAS.format(
        f'<path d="M36 256 C36 206 72 192 104 190 Q128 206 152 190 C184 192 220 206 220 256 Z" fill="{colour}"/>' + detail)


HAIR_STYLES = [
    # short crop
    'M72 104 C70 52 104 38 130 38 C160 38 188 56 184 104 C176 80 160 70 128 70 C98 70 80 80 72 104 Z',
    # side part
    'M70 110 C62 50 110 34 136 38 C170 42 192 66 186 108 C178 84 150 64 110 76 C92 82 78 92 70 110 Z',
    # curly top
    'M70 104 C58 70 80 40 108 44 C116 30 142 30 152 44 C180 40 200 70 186 104 C170 78 150 70 128 72 C104 70 84 80 70 104 Z',
    # long straight
    'M66 180 C56 110 70 44 128 42 C186 44 200 110 190 180 L176 180 C180 120 172 84 128 76 C84 84 76 120 80 180 Z',
    # bob
    'M64 150 C54 80 84 40 128 40 C172 40 202 80 192 150 L178 150 C182 100 168 76 128 74 C88 76 74 100 78 150 Z',
    # spiky
    'M72 102 L66 62 L90 74 L96 40 L116 64 L130 32 L142 64 L164 40 L166 74 L190 62 L184 102 C170 80 150 72 128 72 C104 72 86 80 72 102 Z',
    # bun
    'M72 104 C68 60 100 44 128 44 C156 44 188 60 184 104 C170 82 150 72 128 72 C106 72 86 82 72 104 Z M108 40 A20 20 0 1 1 148 40 A20 20 0 1 1 108 40 Z',
]


def hair(n):
    colour = HAIR_COLOURS[n % len(HAIR_COLOURS)]
    shape = HAIR_STYLES[n % len(HAIR_STYLES)]
    if n >= len(HAIR_STYLES):  # the second set wears a headband in the kit colours
        band = KIT_COLOURS[(n * 3) % len(KIT_COLOURS)]
        extra = f'<path d="M74 92 Q128 60 182 92" fill="none" stroke="{band}" stroke-width="9" stroke-linecap="round"/>'
    else:
        extra = ""
    return CANVAS.format(f'<path d="{shape}" fill="{colour}"/>' + extra)


def face(n):
    eyes = ('<ellipse cx="106" cy="112" rx="7" ry="9" fill="#2B1B12"/>'
            '<ellipse cx="150" cy="112" rx="7" ry="9" fill="#2B1B12"/>'
            '<circle cx="108" cy="109" r="2.5" fill="#FFFFFF"/><circle cx="152" cy="109" r="2.5" fill="#FFFFFF"/>')
    cheeks = ('<ellipse cx="92" cy="134" rx="10" ry="6" fill="#F28AB2" fill-opacity="0.45"/>'
              '<ellipse cx="164" cy="134" rx="10" ry="6" fill="#F28AB2" fill-opacity="0.45"/>')
    if n == 0:  # smile
        mouth = '<path d="M110 140 Q128 156 146 140" fill="none" stroke="#7A3B2E" stroke-width="5" stroke-linecap="round"/>'
    elif n == 1:  # open grin
        mouth = '<path d="M108 138 Q128 166 148 138 Z" fill="#7A3B2E"/><path d="M116 150 Q128 158 140 150" fill="#F28AB2"/>'
    else:  # wink
        eyes = ('<path d="M98 112 Q106 104 114 112" fill="none" stroke="#2B1B12" stroke-width="4" stroke-linecap="round"/>'
                '<ellipse cx="150" cy="112" rx="7" ry="9" fill="#2B1B12"/><circle cx="152" cy="109" r="2.5" fill="#FFFFFF"/>')
        mouth = '<path d="M112 142 Q132 154 148 138" fill="none" stroke="#7A3B2E" stroke-width="5" stroke-linecap="round"/>'
    brows = ('<path d="M96 96 Q106 90 116 95" fill="none" stroke="#2B1B12" stroke-width="3" stroke-linecap="round"/>'
             '<path d="M140 95 Q150 90 160 96" fill="none" stroke="#2B1B12" stroke-width="3" stroke-linecap="round"/>')
    return CANVAS.format(brows + eyes + cheeks + mouth)


def standby():
    return CANVAS.format(
        '<circle cx="128" cy="128" r="120" fill="#D3D6DA"/>'
        '<circle cx="128" cy="104" r="44" fill="#FFFFFF"/>'
        '<path d="M48 224 C56 170 92 156 128 156 C164 156 200 170 208 224 Z" fill="#FFFFFF"/>')


ICONS = {
    "help": '<circle cx="12" cy="12" r="10"/><path d="M9.1 9a3 3 0 0 1 5.8 1c0 2-3 3-3 3"/><path d="M12 17h.01"/>',
    "theme_day": '<circle cx="12" cy="12" r="4"/><path d="M12 2v2M12 20v2M4.9 4.9l1.4 1.4M17.7 17.7l1.4 1.4M2 12h2M20 12h2M4.9 19.1l1.4-1.4M17.7 6.3l1.4-1.4"/>',
    "theme_night": '<path d="M21 12.8A9 9 0 1 1 11.2 3a7 7 0 0 0 9.8 9.8z"/>',
    "back": '<path d="M15 18l-6-6 6-6"/>',
    "share": '<circle cx="18" cy="5" r="3"/><circle cx="6" cy="12" r="3"/><circle cx="18" cy="19" r="3"/><path d="M8.6 13.5l6.8 4M15.4 6.5l-6.8 4"/>',
    "stats": '<path d="M4 20V10M10 20V4M16 20v-8M22 20H2"/>',
    "calendar": '<rect x="3" y="4" width="18" height="18" rx="2"/><path d="M16 2v4M8 2v4M3 10h18"/>',
    "close": '<path d="M18 6L6 18M6 6l12 12"/>',
    "lock": '<rect x="4" y="11" width="16" height="11" rx="2"/><path d="M8 11V7a4 4 0 0 1 8 0v4"/>',
    "wifi_off": '<path d="M2 2l20 20M8.5 16.4a5 5 0 0 1 7 0M5 12.9a10 10 0 0 1 5.2-2.7M16.9 10.3a10 10 0 0 1 2.1 2.6M2 8.8a15 15 0 0 1 4.2-2.7M10.7 5a15 15 0 0 1 11.3 3.8M12 20h.01"/>',
    "update": '<path d="M21 12a9 9 0 1 1-3-6.7L21 8"/><path d="M21 3v5h-5"/>',
    "enter": '<path d="M20 5v7a3 3 0 0 1-3 3H5"/><path d="M9 11l-4 4 4 4"/>',
    "backspace": '<path d="M21 5H9l-7 7 7 7h12a1 1 0 0 0 1-1V6a1 1 0 0 0-1-1z"/><path d="M17 9l-6 6M11 9l6 6"/>',
    "check": '<path d="M20 6L9 17l-5-5"/>',
    "cross": '<path d="M18 6L6 18M6 6l12 12"/>',
    "dot": '<circle cx="12" cy="12" r="4"/>',
    "home": '<path d="M3 10l9-7 9 7v10a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2z"/><path d="M9 22V12h6v10"/>',
    "replay": '<path d="M3 12a9 9 0 1 0 3-6.7L3 8"/><path d="M3 3v5h5"/>',
    "next": '<path d="M9 18l6-6-6-6"/>',
    "edit": '<path d="M12 20h9"/><path d="M16.5 3.5a2.1 2.1 0 0 1 3 3L7 19l-4 1 1-4z"/>',
    "dice": '<rect x="3" y="3" width="18" height="18" rx="3"/><circle cx="8" cy="8" r="1"/><circle cx="16" cy="16" r="1"/><circle cx="12" cy="12" r="1"/>',
    "star": '<path d="M12 2l3.1 6.3 6.9 1-5 4.9 1.2 6.8L12 17.8 5.8 21l1.2-6.8-5-4.9 6.9-1z"/>',
    "arrow_left": '<path d="M15 18l-6-6 6-6"/>',
    "arrow_right": '<path d="M9 18l6-6-6-6"/>',
    "spinner": '<path d="M21 12a9 9 0 1 1-6.2-8.6"/>',
    "timer": '<circle cx="12" cy="13" r="8"/><path d="M12 9v4l2 2M10 2h4"/>',
    "shirt": '<path d="M8 3l-5 3 2 5 3-1v11h8V10l3 1 2-5-5-3a4 4 0 0 1-8 0z"/>',
}

# Match history rows by result, drawn at the row's own shape so stretching keeps the corners;
# each colour carries white text at a contrast of at least 4.5:1.
HISTORY_ROWS = {"row_win": "#3F8348", "row_tie": "#3D6FD6", "row_loss": "#B4432F", "row_empty": "#8A8D94"}

RESULT_ICONS = {
    "singleplayer_win": ("#4FA45A", '<path d="M34 50l10 10 22-22" stroke="#FFFFFF" stroke-width="8" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'),
    "singleplayer_lose": ("#7A7D84", '<path d="M38 38l24 24M62 38L38 62" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>'),
    "match_win": ("#D8B23C", '<path d="M32 30h36v12a18 18 0 0 1-36 0zM44 60h12v10H44zM38 72h24v6H38z" fill="#FFFFFF"/>'),
    "match_draw": ("#3D7BF7", '<path d="M32 42h36M32 58h36" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>'),
    "match_lose": ("#7A7D84", '<path d="M34 64q16-16 32 0" stroke="#FFFFFF" stroke-width="7" fill="none" stroke-linecap="round"/><circle cx="40" cy="42" r="5" fill="#FFFFFF"/><circle cx="60" cy="42" r="5" fill="#FFFFFF"/>'),
}

BADGES = {  # language badges: the language's short name on its colours
    "English": ("#1770AB", "#FFFFFF", "EN"), "Turkish": ("#E30A17", "#FFFFFF", "TR"),
    "German": ("#2E2E3A", "#F6C400", "DE"), "Spanish": ("#C60B1E", "#FFC400", "ES"),
}


def logo():
    letters = "GLIMBO"
    fills = ["#4FA45A", "#D8B23C", "#7A7D84", "#4FA45A", "#D8B23C", "#4FA45A"]
    tiles = "".join(
        f'<rect x="{8 + i * 52}" y="8" width="46" height="46" rx="6" fill="{fills[i]}"/>'
        f'<text x="{31 + i * 52}" y="42" font-family="DejaVu Sans" font-weight="bold" font-size="28" '
        f'text-anchor="middle" fill="#FFFFFF">{c}</text>' for i, c in enumerate(letters))
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="320" height="62" viewBox="0 0 320 62">{tiles}</svg>\n'


def main():
    for i, (skin, shade) in enumerate(SKIN):
        write(f"AvatarV1/Bodies/Body_{i + 1}.svg", body(skin, shade))
    for i in range(17):
        write(f"AvatarV1/Kits/Kit_{i + 1}.svg", kit(i))
    for i in range(14):
        write(f"AvatarV1/Hairs/Hair_{i + 1}.svg", hair(i))
    for i in range(3):
        write(f"AvatarV1/Faces/Face_{i + 1}.svg", face(i))
    write("AvatarV1/Default.svg", standby())
    for name, paths in ICONS.items():
        write(f"pictures/icons/{name}.svg", ICON.format(paths))
    for name, (colour, mark) in RESULT_ICONS.items():
        write(f"pictures/results/{name}.svg",
              f'<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">'
              f'<circle cx="50" cy="50" r="46" fill="{colour}"/>{mark}</svg>\n')
    for name, colour in HISTORY_ROWS.items():
        write(f"pictures/stats/{name}.svg",
              f'<svg xmlns="http://www.w3.org/2000/svg" width="356" height="44" viewBox="0 0 356 44">'
              f'<rect width="356" height="44" rx="10" fill="{colour}"/></svg>\n')
    for language, (back, fore, short) in BADGES.items():
        write(f"pictures/languages/{language}.svg",
              f'<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">'
              f'<circle cx="32" cy="34" r="28" fill="#000000" fill-opacity="0.18"/>'
              f'<circle cx="32" cy="31" r="28" fill="{back}"/>'
              f'<text x="32" y="40" font-family="DejaVu Sans" font-weight="bold" font-size="24" '
              f'text-anchor="middle" fill="{fore}">{short}</text></svg>\n')
    write("pictures/logo.svg", logo())
    write("pictures/icon_small.svg", logo().replace('width="320"', 'width="64"'))
    write("pictures/icon_large.svg", logo())
    print("pictures written")


if __name__ == "__main__":
    main()
