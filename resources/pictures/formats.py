"""Writes the picture formats of Windows resources. A picture is a list of rows, top first, of (r, g, b, a) pixels."""

import itertools
import struct

OPAQUE_FROM = 128  # where a format knows only opaque and transparent
BI_RGB, BI_RLE8 = 0, 1


def _header(width, height, bits, compression=BI_RGB, size=0, colours=0):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, size, 0, 0, colours, 0)


def _scan_lines(picture, encode_row):
    """Bottom row first, each filled up to whole 32-bit words."""
    lines = (encode_row(row) for row in reversed(picture))
    return b"".join(line + bytes(-len(line) % 4) for line in lines)


def bitmap(picture):
    pixels = _scan_lines(picture, lambda row: b"".join(bytes((b, g, r)) for r, g, b, _ in row))
    header = _header(len(picture[0]), len(picture), 24, size=len(pixels))
    offset = 14 + len(header)
    return struct.pack("<2sIII", b"BM", offset + len(pixels), 0, offset) + header + pixels


def _icon_image(picture):
    def mask(row):
        return int("".join("01"[a < OPAQUE_FROM] for *_, a in row), 2).to_bytes(len(row) // 8, "big")

    colours = _scan_lines(picture, lambda row: b"".join(bytes((b, g, r, a)) for r, g, b, a in row))
    return _header(len(picture), 2 * len(picture), 32) + colours + _scan_lines(picture, mask)


def _icon_file(kind, pictures, words):
    directory, images = struct.pack("<HHH", 0, kind, len(pictures)), b""
    for picture in pictures:
        image = _icon_image(picture)
        offset = 6 + 16 * len(pictures) + len(images)
        directory += struct.pack("<BBBBHHII", len(picture), len(picture), 0, 0, *words, len(image), offset)
        images += image
    return directory + images


def icon(pictures):
    return _icon_file(1, pictures, (1, 32))  # planes, bits per pixel


def cursor(picture, hot_spot):
    return _icon_file(2, [picture], hot_spot)


def _chunk(name, data):
    return name + struct.pack("<I", len(data)) + data + bytes(len(data) % 2)


def _run_lengths(frame, index_of):
    end_of_line, end_of_picture, longest_run = b"\0\0", b"\0\1", 255
    data = b""
    for row in reversed(frame):
        for index, run in itertools.groupby(map(index_of, row)):
            length = len(list(run))
            for start in range(0, length, longest_run):
                data += bytes((min(longest_run, length - start), index))
        data += end_of_line
    return data + end_of_picture


def animation(frames, frames_per_second):
    """A silent RLE8 AVI, which the animation control plays without a codec. The corner pixel must be transparent."""
    palette = {(255, 0, 255): 0}

    def index_of(pixel):
        return 0 if pixel[3] < OPAQUE_FROM else palette.setdefault(pixel[:3], len(palette))

    encoded = [_run_lengths(frame, index_of) for frame in frames]
    width, height, count, largest = len(frames[0][0]), len(frames[0]), len(frames), max(map(len, encoded))
    has_index = key_frame = 0x10

    main = struct.pack("<10I16x", 1000000 // frames_per_second, 0, 0, has_index, count, 0, 1, largest, width, height)
    stream = struct.pack("<4s4s12x7I4H", b"vids", b"RLE ", 1, frames_per_second, 0, count, largest, 0, 0,
                         0, 0, width, height)
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in palette).ljust(4 * 256, b"\0")
    layout = _header(width, height, 8, BI_RLE8, largest, 256) + colours
    streams = _chunk(b"LIST", b"strl" + _chunk(b"strh", stream) + _chunk(b"strf", layout))

    movie, index = b"movi", b""
    for data in encoded:
        index += struct.pack("<4sIII", b"00dc", key_frame, len(movie), len(data))
        movie += _chunk(b"00dc", data)
    headers = _chunk(b"LIST", b"hdrl" + _chunk(b"avih", main) + streams)
    return _chunk(b"RIFF", b"AVI " + headers + _chunk(b"LIST", movie) + _chunk(b"idx1", index))
