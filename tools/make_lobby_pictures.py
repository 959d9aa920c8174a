#!/usr/bin/env python3
"""Draws the backgrounds of the two network lobby windows: the host's (its
three text wells, the transfer bar's bed, the player list's five column
heads and well) and the player's (its four text wells, the chat list's head
strip and well, and the strip below with the message label, the edit box's
bed and the send button's bed). The host window draws the player picture's
two chat strips over its own background while it shows the chat, so the
strips sit at the same places in both pictures.

make_interface_pictures.py writes them with the other interface pictures;
run alone, this writes them into PROGRAM_FOLDER/pictures/ui.
"""
import os
import sys

from make_window_pictures import plain_window
from pixel_canvas import Canvas, shade, write_if_changed

TAB = (50, 74, 110)
TRIM = (214, 182, 96)
BODY_DARK = (8, 14, 26)
WELL = (12, 20, 34)
WELL_EDGE = (70, 96, 132)
PANEL = (20, 33, 54)
HEAD_INK = (236, 228, 190)

# The host list's column heads: left, width, height and word.
HOST_HEADS = [(21, 65, 21, "NO."), (87, 165, 22, "EMPIRE"), (253, 160, 23, "PLAYER"),
              (414, 160, 24, "CONTACT"), (575, 197, 25, "STATUS")]


def _sunken(c, x, y, w, h):
    c.bevel(x, y, w, h, PANEL, BODY_DARK, WELL_EDGE)


def _head(c, x, y, w, h, words):
    c.bevel(x, y, w, h, TAB, TRIM, BODY_DARK)
    c.text(x + 6, y + (h - 7) // 2, words, HEAD_INK)


def _list_well(c, x, y, w, h):
    c.bevel(x - 2, y - 2, w + 4, h + 4, WELL, BODY_DARK, WELL_EDGE)


def _chat_strips(c):
    """The chat list's head (753 x 25 at 20, 245) and the strip below the
    list (753 x 28 at 20, 717) with the label, the edit bed and the send bed."""
    _head(c, 20, 245, 753, 25, "CHAT")
    c.bevel(20, 717, 753, 28, TAB, TRIM, BODY_DARK)
    c.text(27, 728, "MESSAGE", HEAD_INK)
    c.bevel(190, 721, 509, 23, WELL, BODY_DARK, WELL_EDGE)
    c.bevel(699, 720, 74, 25, shade(TAB, 80), TRIM, BODY_DARK)


def host_window():
    c = plain_window()
    for y, h in ((46, 42), (89, 42), (175, 57)):
        _sunken(c, 24, y, 283, h)
    c.bevel(23, 217, 285, 16, WELL, BODY_DARK, WELL_EDGE)
    for x, w, h, words in HOST_HEADS:
        _head(c, x, 246, w, h, words)
    _list_well(c, 24, 273, 746, 468)
    return c


def player_window():
    c = plain_window()
    for y, h in ((46, 42), (89, 42), (132, 42), (175, 57)):
        _sunken(c, 24, y, 283, h)
    c.bevel(23, 217, 285, 16, WELL, BODY_DARK, WELL_EDGE)
    _list_well(c, 24, 273, 746, 444)
    _chat_strips(c)
    return c


def lobby_pictures():
    return {"Dlg_TCPIP_Host.bmp": host_window(), "Dlg_TCPIP_Player.bmp": player_window()}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_lobby_pictures.py PROGRAM_FOLDER")
    for name, canvas in lobby_pictures().items():
        write_if_changed(os.path.join(sys.argv[1], "pictures", "ui", name), canvas.bmp())


if __name__ == "__main__":
    main()
