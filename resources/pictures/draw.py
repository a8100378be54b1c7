#!/usr/bin/env python3
"""Draws the pictures of this folder with ImageMagick. They are committed, so run it only after changing one.

The shapes are in ImageMagick's vector language, on a square of 32 units unless said otherwise.
"""

import math
import pathlib
import subprocess
import sys

sys.dont_write_bytecode = True
import formats

INK, WHITE, STEEL, SILVER = "#37474f", "#ffffff", "#90a4ae", "#dde4e8"
BLUE, SKY, GREEN, AMBER, ORANGE, GREY = "#1e6fc8", "#bfe0fb", "#2e9e44", "#ffc94d", "#ee5a1c", "#a8a8a8"


def shape(fill, outline, stroke=INK, width=1.5):
    return f"fill '{fill}' stroke '{stroke}' stroke-width {width} {outline} "


def solid(fill, outline):
    return shape(fill, outline, "none")


def line(colour, width, path):
    return shape("none", f"path '{path}'", colour, width)


def placed(shapes, x, y, scale=1, angle=0):
    """The shapes with their centre at x, y."""
    return (f"push graphic-context translate {x:.2f},{y:.2f} rotate {angle:.1f} scale {scale:.3f},{scale:.3f} "
            f"translate -16,-16 {shapes} pop graphic-context ")


def render(shapes, width, height, scale=1, options=()):
    fine = 8  # drawn larger and then reduced, for smooth edges
    prologue = f"translate -0.5,-0.5 scale {scale * fine},{scale * fine} stroke-linejoin round stroke-linecap round "
    command = ["convert", "-size", f"{width * fine}x{height * fine}", "xc:none", "-draw", prologue + shapes,
               "-scale", f"{width}x{height}", *options, "-depth", "8", "rgba:-"]
    data = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
    pixels = list(zip(*[iter(data)] * 4))
    return [pixels[y * width:(y + 1) * width] for y in range(height)]


def write(name, data):
    pathlib.Path(__file__).with_name(name).write_bytes(data)


# Icons

DISC = (shape(SILVER, "circle 16,16 16,1.5")
        + solid(SKY, "path 'M16,16 L19,2.8 A13.6,13.6 0 0 1 28,9.6 Z M16,16 L13,29.2 A13.6,13.6 0 0 1 4,22.4 Z'")
        + shape(WHITE, "circle 16,16 16,11", STEEL, 1) + shape(STEEL, "circle 16,16 16,14", INK, 1))
FLAME = (shape(ORANGE, "path 'M17,2 C18,10 27,13 27,21 C27,33 5,33 5,21 C5,16 9,14 10,10 L13,14 C15,10 14,6 17,2 Z'",
               WHITE, 2)
         + solid(AMBER, "path 'M16,16 C18,20 21,21 21,24 C21,30 11,30 11,24 C11,21 15,20 16,16 Z'"))
SCREEN = (solid(INK, "path 'M13,23 H19 V27 H24 V30 H8 V27 H13 Z'")
          + shape(SKY, "roundrectangle 2,4 30,23 1,1", INK, 2.5))
ICONS = {
    "hard_disk": shape(SILVER, "path 'M2,18 L7,7 H25 L30,18 Z'") + shape(STEEL, "roundrectangle 2,18 30,26 1,1")
    + line(INK, 1.5, "M6,22 H17") + solid("#7dff8a", "circle 25,22 25,20"),
    "disc": DISC,
    "burning": placed(DISC, 14, 14, 0.9) + placed(FLAME, 24, 22, 0.65),
    "os_burning": placed(SCREEN, 13, 12, 0.8) + placed(DISC, 22, 22, 0.62),
    "time_frame": shape(WHITE, "circle 16,16 16,3", BLUE, 4) + line(INK, 2.6, "M16,8 V17 H23"),
    "camera": shape(INK, "path 'M21,15 L30,9 V25 L21,19 Z'") + shape(BLUE, "roundrectangle 1,7 21,27 2,2", INK, 2)
    + solid(WHITE, "circle 7,13 7,10.5"),
    "database": shape(AMBER, "path 'M4,7 V25 C4,32 28,32 28,25 V7 Z'", INK, 2)
    + line(INK, 1.5, "M4,16 C4,23 28,23 28,16") + shape("#ffe9b0", "ellipse 16,7 12,5 0,360", INK, 2),
    "object_index": line(GREEN, 4, "M2,10 V2 H10 M22,2 H30 V10 M30,22 V30 H22 M10,30 H2 V22")
    + solid(INK, "circle 16,11 16,6.5 path 'M8,25 C8,14 24,14 24,25 Z'"),
}
# Symmetrical, because a right-to-left dialog mirrors it.
EXPLAIN = solid(BLUE, "circle 16,16 16,0.5") + solid(WHITE, "circle 16,8.5 16,5.8 rectangle 14,14 18,26")


def draw_icons():
    for name, shapes in ICONS.items():
        write(f"{name}.ico", formats.icon([render(shapes, size, size, size / 32) for size in (32, 16)]))
    write("explain.ico", formats.icon([render(EXPLAIN, 16, 16, 0.5)]))


# Bitmaps, in pixels

BUTTON_SIZE = 26
BUTTON_LOOKS = {  # face, border, ink, accent
    "": ("#f6f6f6", "#8c8c8c", INK, GREEN),
    "_focused": ("#e5f1fb", BLUE, INK, GREEN),
    "_pressed": (SKY, BLUE, INK, GREEN),
    "_disabled": ("#ececec", "#c4c4c4", GREY, GREY),
}


def two_boxes(ink):
    return line(ink, 1, "M8.5,5.5 H20.5 V17.5") + shape(WHITE, "rectangle 5.5,8.5 17.5,20.5", ink, 1)


def gear(ink, face):
    teeth = "".join(placed(solid(ink, "rectangle 14.2,7 17.8,25"), 13, 13, angle=angle) for angle in range(0, 180, 45))
    return teeth + solid(ink, "circle 13,13 13,6.5") + solid(face, "circle 13,13 13,10")


def draw_buttons():
    for look, (face, border, ink, accent) in BUTTON_LOOKS.items():
        frame = solid(border, "rectangle 0,0 26,26") + solid(face, "rectangle 1,1 25,25")
        signs = {"select_all": two_boxes(ink) + line(accent, 2, "M8.5,14.5 L10.7,17.2 L14.7,11.7"),
                 "clear_all": two_boxes(ink)}
        if look != "_focused":
            signs["advanced"] = gear(ink, face)
        for name, sign in signs.items():
            write(f"{name}{look}.bmp", formats.bitmap(render(frame + sign, BUTTON_SIZE, BUTTON_SIZE)))


def draw_check_states():
    def box(left):
        return (solid(INK, f"rectangle {left},1 {left + 13},14")
                + solid(WHITE, f"rectangle {left + 1},2 {left + 12},13"))

    mask = (255, 0, 0, 255)
    picture = render(box(1) + box(17) + line(GREEN, 2, "M20,7.5 L22.5,10.5 L27,4.5"), 32, 16)
    write("check_states.bmp",
          formats.bitmap([[pixel if pixel[3] >= formats.OPAQUE_FROM else mask for pixel in row] for row in picture]))


# Cursor

HAND = """\
     ##
    #..#
    #..#
    #..#
    #..#
    #..###
    #..#..###
    #..#..#..##
    #..#..#..#.#
### #..#..#..#..#
#..##........#..#
#...#...........#
 #..............#
  #.............#
  #.............#
   #............#
   #...........#
    #..........#
    #..........#
     #........#
     #........#
     ##########"""


def draw_cursor():
    colours = {" ": (0, 0, 0, 0), "#": (0, 0, 0, 255), ".": (255, 255, 255, 255)}
    rows = (HAND.split("\n") + [""] * 32)[:32]
    write("hand.cur", formats.cursor([[colours[mark] for mark in row.ljust(32)] for row in rows], hot_spot=(5, 0)))


# Animations, in pixels. Each takes how far its loop has come, from 0 to 1.

WIDTH, HEIGHT, FRAMES, FRAMES_PER_SECOND = 240, 48, 16, 12
LEFT, RIGHT, FLOOR = 24, 216, 29
CLIP = (shape(WHITE, "path 'M6,2 H20 L26,8 V30 H6 Z'", INK, 2) + solid(BLUE, "path 'M12,11 L22,17.5 L12,24 Z'"))
FOLDER = (shape("#e0a526", "path 'M2,5 H12 L15,8 H30 V28 H2 Z'", INK, 1)
          + shape(AMBER, "rectangle 2,12 30,28", INK, 1))
BIN = (shape(SILVER, "path 'M6,8 H26 L24,30 H8 Z'", INK, 1) + shape(STEEL, "rectangle 4,5 28,9", INK, 1)
       + line(STEEL, 1.5, "M11.5,13 L12,26 M16,13 V26 M20.5,13 L20,26"))
LENS = line(INK, 4, "M21,21 L29,29") + shape("none", "circle 14,14 14,4", ORANGE, 3)


def thrown_into(target, progress, spin):
    x, y = LEFT + (RIGHT - LEFT) * progress, FLOOR - 16 * math.sin(math.pi * progress) ** 0.5
    return (placed(CLIP, x, y, 0.65, spin * progress) + placed(FOLDER, LEFT, FLOOR, 1.2)
            + placed(target, RIGHT, FLOOR, 1.2))


def searching(progress):
    clips = "".join(placed(CLIP, x, 24) for x in range(48, 200, 36))
    return clips + placed(LENS, 122 - 72 * math.cos(2 * math.pi * progress), 27, 1.2)


ANIMATIONS = {
    "copying": lambda progress: thrown_into(FOLDER, progress, spin=0),
    "deleting": lambda progress: thrown_into(BIN, progress, spin=360),
    "connecting": searching,
}


def draw_animations():
    for name, scene in ANIMATIONS.items():
        # All frames as one tall picture, so that they share a palette.
        film = "".join(placed(scene(frame / FRAMES), 16, 16 + frame * HEIGHT) for frame in range(FRAMES))
        options = ("-channel", "A", "-threshold", "50%", "+channel", "+dither", "-colors", "64")
        rows = render(film, WIDTH, HEIGHT * FRAMES, options=options)
        frames = [rows[top:top + HEIGHT] for top in range(0, len(rows), HEIGHT)]
        write(f"{name}.avi", formats.animation(frames, FRAMES_PER_SECOND))


if __name__ == "__main__":
    draw_icons()
    draw_buttons()
    draw_check_states()
    draw_cursor()
    draw_animations()
