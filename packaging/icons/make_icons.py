#!/usr/bin/env python3
"""Renders the game's icon from its logo: the logo's first letter tile (content/pictures/logo.svg),
filling a square canvas. Writes glimbo.svg, with the letter as outlines so that it looks the
same without the logo's font, and glimbo.png at the usual sizes of the icon theme into
<size>/. Needs rsvg-convert (Debian package librsvg2-bin). Run it again after the logo
changes; the results are committed.
"""
import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
LOGO = HERE.parent.parent / "content" / "pictures" / "logo.svg"
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
CANVAS = 64
MARGIN = 2  # room for the rounded corners' anti-aliasing at the smallest sizes
SVG = "{http://www.w3.org/2000/svg}"


def first_tile(logo: ET.Element):
    """The first rect of the logo and the letter drawn on it."""
    rect = logo.find(f"{SVG}rect")
    text = logo.find(f"{SVG}text")
    if rect is None or text is None:
        sys.exit(f"make_icons: no letter tile in {LOGO}")
    return rect, text


def icon_svg() -> str:
    ET.register_namespace("", SVG[1:-1])
    rect, text = first_tile(ET.parse(LOGO).getroot())
    x, y = float(rect.get("x")), float(rect.get("y"))
    side = float(rect.get("width"))
    scale = (CANVAS - 2 * MARGIN) / side
    group = ET.Element(f"{SVG}g", transform=f"translate({MARGIN} {MARGIN}) scale({scale:.6f}) translate({-x} {-y})")
    group.extend([rect, text])
    root = ET.Element(f"{SVG}svg", width=str(CANVAS), height=str(CANVAS), viewBox=f"0 0 {CANVAS} {CANVAS}")
    root.append(group)
    return ET.tostring(root, encoding="unicode")


def main() -> None:
    with tempfile.TemporaryDirectory() as scratch:
        source = pathlib.Path(scratch) / "icon.svg"
        source.write_text(icon_svg(), encoding="utf-8")
        # Through cairo's SVG writer the letter becomes a path.
        outlined = subprocess.run(["rsvg-convert", "-f", "svg", str(source)], check=True, capture_output=True).stdout
        (HERE / "glimbo.svg").write_bytes(outlined)
    for size in SIZES:
        folder = HERE / str(size)
        folder.mkdir(exist_ok=True)
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(folder / "glimbo.png"),
                        str(HERE / "glimbo.svg")], check=True)


if __name__ == "__main__":
    main()
