"""Draws the start-up window's pictures (the start-up and display-settings
dialog backgrounds) and writes the
documents the start-up window opens (readme.txt, history.txt and the manual
as a small PDF of our own) into the program folder. Deterministic: the same
run gives the same bytes."""
import math
import os
import sys

from pixel_canvas import Canvas, shade, write_if_changed

SPACE = (6, 8, 20)
RIM = (90, 120, 170)
PANEL = (18, 24, 44)
GOLD = (230, 190, 90)
KEY = (255, 0, 255)


def starfield(c, seed):
    """Stars scattered by a fixed linear congruential sequence."""
    value = seed
    for _ in range(c.width * c.height // 180):
        value = (value * 1103515245 + 12345) % 2147483648
        x = value % c.width
        value = (value * 1103515245 + 12345) % 2147483648
        y = value % c.height
        value = (value * 1103515245 + 12345) % 2147483648
        c.put(x, y, shade((255, 255, 255), 30 + value % 70))


def framed_panel(c, x, y, w, h):
    c.fill(x, y, w, h, PANEL)
    c.frame(x, y, w, h, RIM, 2)
    c.frame(x + 3, y + 3, w - 6, h - 6, shade(RIM, 50))


def startup_picture():
    c = Canvas(720, 540, SPACE)
    starfield(c, 11)
    # A ringed world at the left and the name over the buttons.
    c.disc(2 * 200, 2 * 300, 2 * 150, (40, 70, 130))
    c.disc(2 * 170, 2 * 270, 2 * 110, (60, 100, 170))
    c.ring(2 * 200, 2 * 300, 2 * 205, 2 * 6, shade(GOLD, 70))
    c.text(576 - Canvas.text_width("ORVANDEL", 4) // 2, 150, "ORVANDEL", GOLD, 4)
    framed_panel(c, 462, 266, 220, 248)
    # The button box is keyed: the window shows black there under the buttons.
    c.fill(474, 278, 196, 224, KEY)
    return c


def display_settings_picture():
    c = Canvas(700, 600, SPACE)
    starfield(c, 23)
    framed_panel(c, 0, 0, 700, 600)
    c.fill(8, 2, 244, 22, shade(RIM, 60))
    for top in (60, 110, 160, 228, 300, 350):
        c.frame(244, top - 20, 440, 48, shade(RIM, 70))
    return c


README = """Orvandel
========

Orvandel is a turn-based game of star-faring empires. You lead one of them
from a single home world to a realm of many systems: explore, settle new
worlds, research, design your own ships, trade and make treaties, and fight
when you must.

Starting
--------
Run "ovx" from the program folder. The start-up window offers:

  Play              opens the game window.
  Display Settings  picks the display driver, the video mode and the 3-D
                    device, and sets the texture and backdrop detail.
  Read Me, History, Manual   open these documents.
  Web Site          opens the project's page.
  Quit              ends the program.

A host processes a simultaneous turn without windows with
"ovx GAMEFILE [options]".

Your settings are kept in ~/.config/orvandel/.
"""

HISTORY = """Orvandel - history
==================

2.00  The game window: the start-up window, the display settings, the list
      window for load reports, and the frame loop of the game window.
1.90  Host processing of simultaneous turns from the command line.
1.80  Computer players' ministers and their scripts.
1.00  The game model: galaxies, empires, ships, research and combat rules.
"""

MANUAL = [
    ("Orvandel - Player's Manual", [
        "Orvandel is a turn-based game of star-faring empires.",
        "This manual explains how to start the game and how a turn goes.",
    ]),
    ("1. Starting the game", [
        "Run ovx from the program folder. The start-up window shows seven buttons.",
        "Play opens the game window. Quit ends the program.",
        "Display Settings lets you choose the driver, the video mode and the device.",
    ]),
    ("2. A turn", [
        "Each turn you give orders to your ships and fleets, set research and",
        "build at your colonies. When you end the turn, every empire moves.",
    ]),
    ("3. Winning", [
        "The victory conditions of a game are set when it is created.",
        "The last empire standing always wins.",
    ]),
    ("4. Game options", [
        "Game Options in the game menu sets this machine's sound and music volumes,",
        "the speeds of ships, scrolling and replays, automatic saving, help pop-ups,",
        "how long the logs are kept and the extra lines of the list windows.",
        "Done or Esc keeps the choices; they hold for every game on this machine.",
    ]),
    ("5. Controls", [
        "Controls in the game menu lists the game's commands by category with",
        "their keys. Select a command and press its new key, with Ctrl or Shift",
        "if you like; a command that had the key before loses it. Defaults gives",
        "every command its first key again. Done or Esc keeps the keys.",
    ]),
    ("6. The encyclopaedia", [
        "The help button opens the encyclopaedia. Choose a category, then an item,",
        "to read its report. Components, facilities, sizes and mounts show what",
        "your empire has researched. Game Manual opens this document.",
    ]),
]


def pdf_text(text):
    return text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")


def manual_pdf():
    """A one-page PDF 1.4 with Helvetica text, offsets computed exactly."""
    lines = []
    y = 780
    for heading, body in MANUAL:
        lines.append("BT /F1 16 Tf 60 %d Td (%s) Tj ET" % (y, pdf_text(heading)))
        y -= 26
        for line in body:
            lines.append("BT /F1 11 Tf 60 %d Td (%s) Tj ET" % (y, pdf_text(line)))
            y -= 16
        y -= 14
    stream = "\n".join(lines).encode("latin-1")
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] "
        b"/Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"\nendstream",
    ]
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for n, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % n + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (
        len(objects) + 1, xref)
    return bytes(out)


def write_all(run):
    ui = os.path.join(run, "pictures", "ui")
    write_if_changed(os.path.join(ui, "Dlg_Startup.bmp"), startup_picture().bmp())
    write_if_changed(os.path.join(ui, "Dlg_DisplaySettings.bmp"), display_settings_picture().bmp())
    write_if_changed(os.path.join(run, "readme.txt"), README.replace("\n", "\r\n").encode())
    write_if_changed(os.path.join(run, "history.txt"), HISTORY.replace("\n", "\r\n").encode())
    write_if_changed(os.path.join(run, "OVXManual.pdf"), manual_pdf())


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_startup_pictures.py PROGRAM_FOLDER")
    try:
        write_all(sys.argv[1])
    except OSError as error:
        sys.exit("make_startup_pictures: %s" % error)


if __name__ == "__main__":
    main()
