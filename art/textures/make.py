"""Makes the location textures: tiles, wood, plaster, fabric, grass, asphalt, courts, boards,
books, posters, lockers, brick and the school's sign, written as PNG into the given folder.

Every picture comes from a fixed seed, so a rebuild gives the same bytes. Textures meant to be
tinted by a shape's colour (plaster, fabric) are kept light and nearly grey.

    python3 art/textures/make.py content/images/textures
"""
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONTS = "/usr/share/fonts/truetype/dejavu/"
SCHOOL = "SUNNY HILL SCHOOL"
PHOTOGRAPHIC = {"Asphalt", "Brick", "Chalkboard", "CheckerTiles", "Court", "Curtain", "FloorTiles", "Grass",
                "HallFloor", "NoticeBoard", "Pitch", "WoodBoards", "WoodGrain"}


def font(size, bold=True, serif=False):
    name = ("DejaVuSerif" if serif else "DejaVuSans") + ("-Bold" if bold else "") + ".ttf"
    return ImageFont.truetype(FONTS + name, size)


def rng(seed):
    return np.random.default_rng(seed)


def noise(r, h, w, scale):
    """Smooth value noise that wraps at the edges, 0..1."""
    cells = r.random((max(1, h // scale), max(1, w // scale)))
    img = Image.fromarray((cells * 255).astype(np.uint8)).resize((w, h), Image.BICUBIC)
    a = np.asarray(img, dtype=np.float32) / 255.0
    # Blend with a rolled copy so the seam vanishes.
    return 0.5 * (a + np.roll(np.roll(a, h // 2, 0), w // 2, 1))


def to_image(rgb):
    return Image.fromarray(np.clip(rgb, 0, 255).astype(np.uint8), "RGB")


def colour(hex_text):
    return np.array([int(hex_text[i:i + 2], 16) for i in (1, 3, 5)], dtype=np.float32)


def floor_tiles(seed=1, size=512, tiles=4, base="#D8D3C8", grout="#9C978C"):
    r = rng(seed)
    a = np.zeros((size, size, 3), np.float32) + colour(base)
    step = size // tiles
    for ty in range(tiles):
        for tx in range(tiles):
            a[ty * step:(ty + 1) * step, tx * step:(tx + 1) * step] *= 0.94 + 0.08 * r.random()
    a *= (0.93 + 0.1 * noise(r, size, size, 8))[..., None]
    a += r.normal(0, 4, (size, size, 1))
    y, x = np.mgrid[0:size, 0:size]
    g = ((x % step) < 3) | ((y % step) < 3)
    a[g] = colour(grout)
    return to_image(a)


def checker_tiles(seed=2, size=512, tiles=4):
    r = rng(seed)
    light, dark = colour("#E8E4DA"), colour("#7C8A99")
    y, x = np.mgrid[0:size, 0:size]
    step = size // tiles
    odd = ((x // step + y // step) % 2)[..., None]
    a = light * (1 - odd) + dark * odd
    a *= (0.94 + 0.08 * noise(r, size, size, 6))[..., None]
    a += r.normal(0, 3, (size, size, 1))
    g = ((x % step) < 2) | ((y % step) < 2)
    a[g] = colour("#8E8A80")
    return to_image(a)


def wood(seed, size_h, size_w, boards, base, dark, grain=0.25):
    """Boards running across (u); each its own shade and grain."""
    r = rng(seed)
    a = np.zeros((size_h, size_w, 3), np.float32)
    y, x = np.mgrid[0:size_h, 0:size_w]
    step = size_h // boards
    b, d = colour(base), colour(dark)
    for i in range(boards):
        rows = slice(i * step, (i + 1) * step)
        phase = r.random() * 10
        waves = np.sin((y[rows] * 0.35 + 3 * np.sin(x[rows] * 0.012 + phase)) + phase)
        streak = noise(r, step, size_w, 4)[:, :]
        t = np.clip(0.5 + grain * waves + 0.35 * (streak - 0.5), 0, 1)[..., None]
        shade = 0.9 + 0.2 * r.random()
        a[rows] = (b * (1 - t) + d * t) * shade
        # Ends of the boards, staggered.
        cut = int(r.random() * size_w)
        a[rows, max(cut - 1, 0):cut + 1] = d * 0.7
        a[i * step:i * step + 2] = d * 0.6
    a += r.normal(0, 3, a.shape[:2] + (1,))
    return to_image(a)


def plaster(seed=4, size=256):
    r = rng(seed)
    n = 0.6 * noise(r, size, size, 32) + 0.4 * noise(r, size, size, 6)
    a = np.zeros((size, size, 3), np.float32) + (232 + 18 * (n[..., None] - 0.5))
    a += r.normal(0, 2.5, (size, size, 1))
    return to_image(a)


def fabric(seed=5, size=128):
    r = rng(seed)
    y, x = np.mgrid[0:size, 0:size]
    weave = 0.5 + 0.25 * np.sin(x * np.pi / 2) * np.sign(np.sin(y * np.pi / 8)) + 0.25 * np.sin(y * np.pi / 2)
    a = np.zeros((size, size, 3), np.float32) + (205 + 40 * weave[..., None])
    a += r.normal(0, 5, (size, size, 1))
    return to_image(a)


def grass_array(r, h, w):
    n = 0.5 * noise(r, h, w, 24) + 0.5 * noise(r, h, w, 4)
    blades = r.random((h, w))
    base = colour("#4E8A3A") * (1 - n[..., None]) + colour("#6FA64A") * n[..., None]
    return base * (0.85 + 0.3 * blades[..., None])


def grass(seed=6, size=256):
    return to_image(grass_array(rng(seed), size, size))


def pitch(seed=7, w=1280, h=800):
    """A soccer pitch seen from above: mown stripes and white lines, drawn lengthways and turned
    so its length runs up the picture (along a plane's z)."""
    r = rng(seed)
    a = grass_array(r, h, w)
    x = np.arange(w)
    a[:, (x // (w // 12)) % 2 == 1] *= 1.08
    img = to_image(a)
    d = ImageDraw.Draw(img)
    m, lw, white = 40, 6, (240, 240, 235)
    d.rectangle([m, m, w - m, h - m], outline=white, width=lw)
    d.line([w // 2, m, w // 2, h - m], fill=white, width=lw)
    d.ellipse([w // 2 - 110, h // 2 - 110, w // 2 + 110, h // 2 + 110], outline=white, width=lw)
    d.ellipse([w // 2 - 8, h // 2 - 8, w // 2 + 8, h // 2 + 8], fill=white)
    for side in (m, w - m):
        sgn = 1 if side == m else -1
        box = sorted([side, side + sgn * 200])
        d.rectangle([box[0], h // 2 - 230, box[1], h // 2 + 230], outline=white, width=lw)
        box = sorted([side, side + sgn * 70])
        d.rectangle([box[0], h // 2 - 100, box[1], h // 2 + 100], outline=white, width=lw)
        spot = side + sgn * 140
        d.ellipse([spot - 7, h // 2 - 7, spot + 7, h // 2 + 7], fill=white)
    return img.filter(ImageFilter.GaussianBlur(0.6)).rotate(90, expand=True)


def asphalt_array(r, h, w):
    n = noise(r, h, w, 16)
    a = np.zeros((h, w, 3), np.float32) + (88 + 22 * n[..., None])
    specks = r.random((h, w)) > 0.985
    a[specks] += 55
    a += r.normal(0, 7, (h, w, 1))
    return a * np.array([1.0, 1.0, 1.04])


def asphalt(seed=8, size=256):
    return to_image(asphalt_array(rng(seed), size, size))


def court_lines(d, w, h, m, lw, colour_):
    d.rectangle([m, m, w - m, h - m], outline=colour_, width=lw)
    d.line([w // 2, m, w // 2, h - m], fill=colour_, width=lw)
    d.ellipse([w // 2 - 80, h // 2 - 80, w // 2 + 80, h // 2 + 80], outline=colour_, width=lw)
    for side in (m, w - m):
        sgn = 1 if side == m else -1
        box = sorted([side, side + sgn * 250])
        d.rectangle([box[0], h // 2 - 80, box[1], h // 2 + 80], outline=colour_, width=lw)
        end = side + sgn * 250
        d.ellipse([end - 80, h // 2 - 80, end + 80, h // 2 + 80], outline=colour_, width=lw)
        reach = h // 2 - m - 24
        arc = [side - reach, h // 2 - reach, side + reach, h // 2 + reach]
        d.arc(arc, -90 if sgn > 0 else 90, 90 if sgn > 0 else 270, fill=colour_, width=lw)


def court(seed=9, w=1024, h=576):
    """An outdoor basketball court: asphalt painted with white lines, its length up the picture."""
    img = to_image(asphalt_array(rng(seed), h, w) * np.array([0.9, 1.0, 1.15]))
    court_lines(ImageDraw.Draw(img), w, h, 30, 5, (236, 236, 230))
    return img.filter(ImageFilter.GaussianBlur(0.5)).rotate(90, expand=True)


def hall_floor(seed=10, w=896, h=1024):
    """A sports hall's boards, 14 m (u) by 16 m (v) so a pixel is square on the floor, with painted
    court lines whose length runs along v."""
    img = wood(seed, h, w, 64, "#D9A766", "#A8743C", grain=0.18)
    lines = Image.new("RGBA", (h, w), (0, 0, 0, 0))
    d = ImageDraw.Draw(lines)
    court_lines(d, h, w, 40, 5, (250, 250, 245, 255))
    d.rectangle([40, 40, h - 40, w - 40], outline=(200, 60, 60, 255), width=3)
    lines = lines.rotate(90, expand=True)
    img.paste(lines, (0, 0), lines)
    return img.filter(ImageFilter.GaussianBlur(0.4))


def chalkboard(seed=11, w=1024, h=384):
    r = rng(seed)
    n = noise(r, h, w, 40)
    a = colour("#22452E") * (0.85 + 0.25 * n[..., None])
    a += r.normal(0, 3, (h, w, 1))
    img = to_image(a)
    smudge = Image.new("RGB", (w, h), (0, 0, 0))
    d = ImageDraw.Draw(smudge)
    chalk = (235, 238, 225)
    d.text((60, 40), "Today: sums & fractions", font=font(52, bold=False, serif=True), fill=chalk)
    d.text((80, 130), "12 + 7 = 19", font=font(60, bold=False), fill=chalk)
    d.text((80, 220), "1/2 + 1/4 = 3/4", font=font(60, bold=False), fill=chalk)
    d.text((620, 150), "A  B  C", font=font(70, bold=False, serif=True), fill=chalk)
    d.line([60, 110, 700, 110], fill=chalk, width=3)
    # A drawn sun and a house in the corner.
    d.ellipse([840, 40, 940, 140], outline=chalk, width=4)
    d.polygon([(780, 330), (860, 250), (940, 330)], outline=chalk)
    d.rectangle([800, 330, 920, 370], outline=chalk, width=4)
    chalky = np.asarray(smudge, np.float32) * (0.75 + 0.25 * r.random((h, w, 1)))
    out = np.maximum(np.asarray(img, np.float32), chalky)
    # The dusty band where the board was wiped.
    out[:, :, :] += 10 * noise(r, h, w, 60)[..., None]
    # Wooden frame.
    out[:12], out[-12:], out[:, :12], out[:, -12:] = [colour("#7A5230")] * 4
    return to_image(out).filter(ImageFilter.GaussianBlur(0.6))


def book_spines(seed=12, w=512, h=256):
    """One shelf of books, their feet on the bottom edge, repeating along u."""
    r = rng(seed)
    img = Image.new("RGB", (w, h), (58, 40, 26))
    d = ImageDraw.Draw(img)
    palette = ["#B23A48", "#2E5E8C", "#3D7A4A", "#D9A441", "#6B4C8A", "#C8553D", "#1F6F78", "#8C6239",
               "#E0D6C2", "#34495E"]
    x = 0
    while x < w - 8:
        bw = int(r.integers(14, 34))
        bw = min(bw, w - x)
        bh = int(r.integers(int(h * 0.62), int(h * 0.96)))
        c = colour(palette[int(r.integers(len(palette)))]) * (0.85 + 0.25 * r.random())
        c = tuple(int(v) for v in np.clip(c, 0, 255))
        d.rectangle([x, h - bh, x + bw - 2, h - 1], fill=c)
        light = tuple(min(255, v + 60) for v in c)
        for band in (0.18, 0.8):
            yb = int(h - bh + bh * band)
            d.rectangle([x + 2, yb, x + bw - 4, yb + 4], fill=light)
        if bw > 22:
            d.rectangle([x + bw // 2 - 3, h - bh * 0.6, x + bw // 2 + 2, h - bh * 0.35], fill=light)
        x += bw
    return img


def poster(kind, w=288, h=400):
    img = Image.new("RGB", (w, h), (255, 248, 225))
    d = ImageDraw.Draw(img)
    if kind == "planets":
        d.rectangle([0, 0, w, h], fill=(27, 31, 59))
        d.text((24, 16), "PLANETS", font=font(44), fill=(255, 215, 0))
        d.ellipse([-120, 300, 60, 480], fill=(255, 200, 60))
        colours = [(170, 170, 170), (230, 190, 120), (70, 130, 220), (210, 90, 60), (220, 170, 120)]
        for i, c in enumerate(colours):
            cx, cy, rr = 80 + i * 42, 340 - i * 50, 12 + (i % 3) * 8
            d.ellipse([cx - rr, cy - rr, cx + rr, cy + rr], fill=c)
        d.ellipse([200, 90, 260, 150], fill=(230, 200, 140))
        d.ellipse([180, 112, 280, 128], outline=(250, 230, 190), width=3)
    elif kind == "alphabet":
        d.text((24, 14), "ABC", font=font(64), fill=(216, 67, 80))
        letters = "DEFGHIJKLMNOPQRSTUVWXYZ"
        colours = [(58, 123, 213), (46, 204, 113), (230, 126, 34), (216, 67, 80)]
        for i, ch in enumerate(letters):
            d.text((24 + (i % 5) * 50, 110 + (i // 5) * 56), ch, font=font(40), fill=colours[i % 4])
    elif kind == "map":
        d.rectangle([0, 0, w, h], fill=(135, 206, 235))
        r = rng(21)
        for _ in range(5):
            cx, cy = r.integers(30, w - 30), r.integers(90, h - 40)
            pts = [(cx + r.integers(-70, 70), cy + r.integers(-60, 60)) for _ in range(7)]
            d.polygon(pts, fill=(120, 180, 90))
        d.text((24, 16), "OUR WORLD", font=font(36), fill=(27, 31, 59))
    elif kind == "read":
        d.rectangle([0, 0, w, h], fill=(46, 94, 140))
        d.text((24, 22), "READ!", font=font(60), fill=(255, 248, 225))
        for i in range(4):
            x0 = 40 + i * 52
            d.rectangle([x0, 200 - i * 10, x0 + 40, 360], fill=[(216, 67, 80), (246, 195, 66), (46, 204, 113),
                                                                 (255, 255, 255)][i])
        d.text((24, 120), "a book a week", font=font(26, bold=False), fill=(255, 215, 0))
    elif kind == "sports":
        d.rectangle([0, 0, w, h], fill=(46, 204, 113))
        d.text((24, 18), "SPORTS", font=font(48), fill=(255, 255, 255))
        d.text((24, 76), "DAY", font=font(48), fill=(27, 31, 59))
        d.ellipse([70, 170, 220, 320], fill=(255, 255, 255), outline=(27, 31, 59), width=5)
        d.polygon([(145, 215), (175, 237), (165, 272), (125, 272), (115, 237)], fill=(27, 31, 59))
    elif kind == "dance":
        d.rectangle([0, 0, w, h], fill=(107, 76, 138))
        d.text((24, 18), "DANCE", font=font(52), fill=(255, 215, 0))
        d.text((24, 80), "CONTEST", font=font(40), fill=(255, 255, 255))
        for i in range(6):
            d.ellipse([40 + i * 36, 200 + (i % 2) * 40, 70 + i * 36, 230 + (i % 2) * 40], fill=(255, 215, 0))
        d.text((24, 320), "Friday, the hall", font=font(26, bold=False), fill=(255, 248, 225))
    elif kind == "lunch":
        d.rectangle([0, 0, w, h], fill=(255, 248, 225))
        d.text((24, 18), "EAT", font=font(60), fill=(216, 67, 80))
        d.text((24, 90), "YOUR GREENS", font=font(32), fill=(76, 175, 80))
        d.ellipse([60, 170, 230, 340], fill=(255, 255, 255), outline=(180, 180, 180), width=4)
        d.ellipse([90, 200, 150, 260], fill=(76, 175, 80))
        d.ellipse([150, 230, 200, 290], fill=(230, 126, 34))
    d.rectangle([0, 0, w - 1, h - 1], outline=(200, 190, 170), width=4)
    return img


def lockers(seed=13, w=256, h=640):
    """One locker door, floor to top, repeating along u."""
    r = rng(seed)
    a = np.zeros((h, w, 3), np.float32) + colour("#3A7BD5")
    a *= (0.95 + 0.08 * noise(r, h, w, 30))[..., None]
    img = to_image(a)
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, w - 1, h - 1], outline=(30, 60, 110), width=6)
    d.rectangle([10, 10, w - 11, h - 11], outline=(90, 150, 230), width=2)
    for i in range(6):
        y = 50 + i * 16
        d.rounded_rectangle([60, y, w - 60, y + 7], radius=3, fill=(30, 60, 110))
    for i in range(6):
        y = h - 150 + i * 16
        d.rounded_rectangle([60, y, w - 60, y + 7], radius=3, fill=(30, 60, 110))
    d.rounded_rectangle([w - 60, h // 2 - 40, w - 36, h // 2 + 40], radius=8, fill=(190, 195, 205))
    d.rectangle([40, 180, 110, 215], fill=(240, 240, 235))
    return img


def brick_array(r, h, w, rows, per_row):
    mortar = colour("#C9C1B3")
    a = np.zeros((h, w, 3), np.float32) + mortar
    rh, bw = h / rows, w / per_row
    for i in range(rows):
        off = (bw / 2) * (i % 2)
        for j in range(-1, per_row + 1):
            x0, y0 = j * bw + off, i * rh
            c = colour("#A4492F") * (0.8 + 0.3 * r.random())
            xs = slice(int(max(x0 + 2, 0)), int(min(x0 + bw - 2, w)))
            ys = slice(int(y0 + 2), int(y0 + rh - 2))
            a[ys, xs] = c
    a *= (0.9 + 0.15 * noise(r, h, w, 5))[..., None]
    a += r.normal(0, 5, (h, w, 1))
    return a


def brick(seed=14, size=256):
    return to_image(brick_array(rng(seed), size, size, 16, 4))


def sign(w=1024, h=192):
    img = Image.new("RGB", (w, h), (27, 31, 59))
    d = ImageDraw.Draw(img)
    d.rectangle([8, 8, w - 9, h - 9], outline=(242, 169, 0), width=8)
    size = 96
    while d.textlength(SCHOOL, font=font(size)) > w - 80:
        size -= 4
    f = font(size)
    tw = d.textlength(SCHOOL, font=f)
    d.text(((w - tw) / 2, (h - size * 1.15) / 2), SCHOOL, font=f, fill=(255, 215, 0))
    return img


def menu_board(w=640, h=384):
    img = Image.new("RGB", (w, h), (34, 34, 38))
    d = ImageDraw.Draw(img)
    d.rectangle([6, 6, w - 7, h - 7], outline=(140, 100, 60), width=12)
    d.text((40, 26), "TODAY'S MENU", font=font(54), fill=(255, 215, 0))
    lines = [("Pasta bake", "3"), ("Veggie soup", "2"), ("Fish & chips", "4"), ("Fruit cup", "1"),
             ("Milk / juice", "1")]
    for i, (dish, price) in enumerate(lines):
        y = 110 + i * 50
        d.text((50, y), dish, font=font(36, bold=False), fill=(240, 240, 235))
        d.text((w - 110, y), price + " c", font=font(36), fill=(46, 204, 113))
    return img


def notice_board(seed=16, w=512, h=320):
    r = rng(seed)
    a = colour("#B8875A") * (0.85 + 0.3 * r.random((h, w, 1)))
    img = to_image(a)
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, w - 1, h - 1], outline=(110, 75, 40), width=14)
    papers = [(40, 40, 170, 200, (255, 255, 255)), (190, 30, 320, 150, (255, 236, 140)),
              (340, 50, 470, 180, (200, 230, 255)), (200, 170, 330, 290, (255, 210, 220)),
              (60, 215, 170, 295, (200, 240, 200)), (360, 200, 470, 290, (255, 255, 255))]
    for x0, y0, x1, y1, c in papers:
        d.rectangle([x0, y0, x1, y1], fill=c)
        for k in range(y0 + 24, y1 - 10, 16):
            d.line([x0 + 10, k, x1 - 10 - (k * 7) % 30, k], fill=(120, 120, 130), width=3)
        d.ellipse([(x0 + x1) // 2 - 6, y0 - 4, (x0 + x1) // 2 + 6, y0 + 8], fill=(216, 67, 80))
    d.text((52, 48), "CLUBS", font=font(26), fill=(58, 123, 213))
    return img


def stage_curtain(seed=17, w=512, h=512):
    r = rng(seed)
    x = np.arange(w)
    folds = 0.7 + 0.3 * np.sin(x * 2 * np.pi / 64) ** 2
    a = colour("#A3152B")[None, None, :] * folds[None, :, None] * np.ones((h, 1, 1))
    a *= (0.95 + 0.05 * r.random((h, w, 1)))
    return to_image(a)


def tray(w=256, h=192):
    img = Image.new("RGB", (w, h), (230, 126, 34))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([8, 8, w - 9, h - 9], radius=20, outline=(190, 100, 25), width=8)
    return img


def food_counter(seed=18, w=256, h=768):
    """A serving counter's row of food trays seen from above, the row running up the picture."""
    r = rng(seed)
    img = Image.new("RGB", (w, h), (200, 206, 212))
    d = ImageDraw.Draw(img)
    foods = [(230, 160, 60), (200, 60, 40), (110, 170, 70), (240, 220, 150), (180, 110, 60), (250, 200, 70)]
    for i, c in enumerate(foods):
        y0 = 12 + i * 125
        d.rectangle([30, y0, w - 30, y0 + 110], fill=(165, 170, 176))
        for _ in range(45):
            px, py = 44 + int(r.integers(0, w - 88)), y0 + 12 + int(r.integers(0, 86))
            rr = int(r.integers(6, 13))
            shade = 0.85 + 0.3 * r.random()
            d.ellipse([px - rr, py - rr, px + rr, py + rr], fill=tuple(min(255, int(v * shade)) for v in c))
    return img


def main(folder):
    os.makedirs(folder, exist_ok=True)
    pictures = {
        "FloorTiles": floor_tiles(),
        "CheckerTiles": checker_tiles(),
        "WoodBoards": wood(3, 512, 512, 8, "#C48A52", "#8A5A2E"),
        "WoodGrain": wood(19, 256, 256, 1, "#B07A45", "#7A4B27", grain=0.35),
        "Plaster": plaster(),
        "Fabric": fabric(),
        "Grass": grass(),
        "Pitch": pitch(),
        "Asphalt": asphalt(),
        "Court": court(),
        "HallFloor": hall_floor(),
        "Chalkboard": chalkboard(),
        "BookSpines": book_spines(),
        "Lockers": lockers(),
        "Brick": brick(),
        "Sign": sign(),
        "MenuBoard": menu_board(),
        "NoticeBoard": notice_board(),
        "Curtain": stage_curtain(),
        "Tray": tray(),
        "FoodCounter": food_counter(),
    }
    for kind in ("planets", "alphabet", "map", "read", "sports", "dance", "lunch"):
        pictures["Poster" + kind.capitalize()] = poster(kind)
    for name, img in sorted(pictures.items()):
        # Grainy pictures as JPEG, flat art as PNG; fixed encoder settings and no metadata, so the
        # same picture gives the same bytes.
        if name in PHOTOGRAPHIC:
            img.save(os.path.join(folder, name + ".jpg"), quality=88, optimize=True)
        else:
            img.save(os.path.join(folder, name + ".png"), optimize=True)
    print(f"wrote {len(pictures)} textures to {folder}")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "content/images/textures")
