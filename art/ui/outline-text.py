#!/usr/bin/env python3
"""Writes our SVG art with its words turned into outlines, so drawing it needs no font.

The sources under art/ui/ set their words in DejaVu Sans Bold: <text> elements centred on their x
(text-anchor middle) inside a <g> that gives the font size. Each becomes a <path> of the glyphs'
outlines with the text's own fill and stroke. Needs python3-fonttools.

    art/ui/outline-text.py        writes content/ui/logo.svg and content/images/CrossPromo/*.svg
"""
import os
import re
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUTPUTS = {"logo.svg": "content/ui/logo.svg"}
for name in sorted(os.listdir(os.path.join(HERE, "crosspromo"))):
    OUTPUTS[os.path.join("crosspromo", name)] = os.path.join("content/images/CrossPromo", name)

font = TTFont(FONT)
glyphs = font.getGlyphSet()
cmap = font.getBestCmap()
units = font["head"].unitsPerEm


def outline(text, x, y, size):
    names = [cmap.get(ord(c), ".notdef") for c in text]
    width = sum(glyphs[n].width for n in names) * size / units
    pen = SVGPathPen(glyphs)
    left = x - width / 2
    for n in names:
        scale = size / units
        glyphs[n].draw(TransformPen(pen, (scale, 0, 0, -scale, left, y)))
        left += glyphs[n].width * scale
    return pen.getCommands()


def group(match):
    attributes, body = match.group(1), match.group(2)
    size = float(re.search(r'font-size="([\d.]+)"', attributes).group(1))
    kept = re.sub(r'\s*(font-family|font-weight|font-size|text-anchor)="[^"]*"', "", attributes)

    def text(m):
        own = m.group(1)
        x = float(re.search(r'\bx="([\d.-]+)"', own).group(1))
        y = float(re.search(r'\by="([\d.-]+)"', own).group(1))
        rest = re.sub(r'\s*\b[xy]="[^"]*"', "", own)
        return '<path d="%s"%s/>' % (outline(m.group(2), x, y, size), rest)

    return "<g%s>%s</g>" % (kept, re.sub(r"<text([^>]*)>([^<]*)</text>", text, body))


for source, target in OUTPUTS.items():
    with open(os.path.join(HERE, source)) as f:
        art = f.read()
    art = re.sub(r'<g([^>]*font-size="[^"]*"[^>]*)>(.*?)</g>', group, art, flags=re.S)
    if "<text" in art:
        sys.exit("outline-text: %s still has words the script cannot outline" % source)
    with open(os.path.join(ROOT, target), "w") as f:
        f.write(art)
    print(target)
