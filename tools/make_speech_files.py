#!/usr/bin/env python3
"""Writes the diplomatic speech file of every stock empire folder.

Usage: tools/make_speech_files.py [CONTENT_FOLDER]

A speech file holds, for the communication window, five variants of the text
of every message type ("Message <type name> <n>") and of the four answer
forms ("Reply <Friendly|Hostile> <Agree|Refuse> ... <n>"), with the names
put in through the markers of the window's string section; and the short
texts the computer players' script says on its own occasions (Greeting,
Farewell and the others). The keys and markers are read from the string
table, so the files always match what the window looks up.

Each folder speaks in the voice of its personality (the empire table's kind);
a variant is the voice's opening for that variant, the type's own sentence
and the voice's closing. The Default folder's three files speak in the
plain, bold and cautious voices of the minister styles. The output is
deterministic (CRLF, Windows-1252).
"""
import os
import sys

import empire_table

TABLE = os.path.join(empire_table.ROOT, "content", "data", "MainStrings.txt")
VARIANTS = 5
MESSAGE_TYPES = 58
AGREE_TYPE, REFUSE_TYPE = 31, 32

# What each message type says, in the sender's own words. Markers: the
# recipient's title, ruler and empire, the party named, the planet, the star
# system, the treaty and the alliance.
CORE = {
    1: "The [Sender Empire] sends you greetings.",
    2: "We have received your words and we answer them.",
    3: "The [Sender Empire] no longer counts the [Recipient Empire] among its friends.",
    4: "We lay down our arms and yield to the [Recipient Empire].",
    5: "We give up our claim to [Planet]. Its people may choose their own path.",
    6: "We propose a treaty between our peoples: [Treaty].",
    7: "We wish to change the terms of [Treaty].",
    8: "We accept the treaty [Treaty].",
    9: "We accept the new terms of [Treaty].",
    10: "We cannot accept the treaty you propose.",
    11: "We cannot accept these changes to [Treaty].",
    12: "Your treaty does not suit us as it stands. Consider these terms instead: [Treaty].",
    13: "We would change [Treaty] in another way. Consider these terms.",
    14: "Let us return to ordinary relations and forget the treaty between us.",
    15: "We propose an exchange of goods. Look at what we offer and what we ask.",
    16: "We accept your exchange. The goods will change hands.",
    17: "We decline your exchange.",
    18: "Your exchange is not quite fair. We offer these terms instead.",
    19: "Accept this gift as a sign of our good will.",
    20: "We accept your gift with thanks.",
    21: "We must decline your gift.",
    22: "Let our peoples stand together as the alliance [Alliance].",
    23: "We accept. From this day we stand together in [Alliance].",
    24: "We are not ready to join you in an alliance.",
    25: "We would form an alliance, but under these rules: [Alliance].",
    26: "We ask to join your alliance.",
    27: "We propose new rules for [Alliance].",
    28: "We are leaving the alliance.",
    29: "We are hard pressed and ask for your help.",
    30: "Do not test our patience any further.",
    33: "We ask a tribute of you. See what we require.",
    34: "Your position is hopeless. Surrender to us.",
    35: "The [Party Empire] is a danger to us both. Stand against it with us.",
    36: "Make peace with the [Party Empire]. This war helps nobody.",
    37: "Be careful of the [Party Empire]. It is not what it seems.",
    38: "End your treaty with the [Party Empire].",
    39: "Your colonies press too close to ours. Stop expanding towards us.",
    40: "Take your ships out of our space.",
    41: "Our scholars could work with yours. Shall we share our research?",
    42: "Let our ships pass freely through your space.",
    43: "We will protect you against the [Party Empire].",
    44: "You have done well, and we say so.",
    45: "We have a complaint about the [Party Empire].",
    46: "We claim [System] as our own.",
    47: "We regret what has happened between us.",
    48: "The [Party Empire] has wronged us, and we say it openly.",
    49: "Leave [System]. It is no place for your ships.",
    50: "Let the fighting stop while we talk.",
    51: "You are beneath our notice.",
    52: "We congratulate you on your success.",
    53: "What news do you have of the [Party Empire]?",
    54: "Give us time. We will answer soon.",
    55: "We would count you among our friends.",
    56: "The [Party Empire] deserves praise, and we give it.",
    57: "We have seen danger near [System]. Be on your guard.",
    58: "There is something of value near [System]. It may interest you.",
}
# What the answer forms say: friendly or hostile, agreeing or refusing.
ANSWERS = {
    (False, True): "We agree.",
    (False, False): "We must say no, but we remain your friends.",
    (True, True): "We agree, though we do not trust you.",
    (True, False): "No.",
}

# The voices: five openings and five closings, one of each per variant, and
# an answer word for the agree and refuse forms.
VOICES = {
    "plain": (["", "[Recipient Title] [Recipient Ruler],", "Hear us.", "", "To the [Recipient Empire]:"],
              ["", "", "That is all.", "We await your answer.", ""]),
    "stern": (["Listen well.", "[Recipient Title] [Recipient Ruler], hear the [Sender Empire].",
               "Speak plainly, as we do.", "", "The [Sender Empire] speaks."],
              ["Remember our strength.", "", "Do not make us repeat it.", "Our blades are patient.",
               "So it is."]),
    "trader": (["Friend,", "[Recipient Title] [Recipient Ruler], a word between traders.",
                "Let us be practical.", "", "Good day to the [Recipient Empire]."],
               ["May your markets prosper.", "", "A fair word deserves a fair answer.",
                "There is profit in this for us both.", "Think it over."]),
    "hive": (["The hive speaks.", "The [Sender Empire] addresses the [Recipient Empire].",
              "Hear the many.", "", "This is the will of the hive."],
             ["The hive has spoken.", "", "The hive waits.", "All work continues.", "It is decided."]),
    "scholar": (["We have studied this carefully.", "[Recipient Title] [Recipient Ruler], a considered word.",
                 "Our records are clear.", "", "Greetings from the archives of the [Sender Empire]."],
                ["We will record your answer.", "", "Knowledge is better shared.",
                 "Think on it as we have.", "So it is written."]),
    "warm": (["Welcome, friend.", "[Recipient Title] [Recipient Ruler], sit with us a while.",
              "Come in from the dark.", "", "Our hearth is open to the [Recipient Empire]."],
             ["Fair winds on your way.", "", "Our door stays open.", "We hope to hear from you soon.",
              "Be well."]),
    "cautious": (["Forgive our care in this.", "[Recipient Title] [Recipient Ruler], with respect,",
                  "We have thought long about this.", "", "With all due care:"],
                 ["We hope you understand.", "", "Take your time to answer.",
                  "We would rather be careful than sorry.", ""]),
}
# The voice of each kind in the empire table, and of the Default folder's files.
KIND_VOICES = {"1": "stern", "2": "trader", "3": "hive", "4": "scholar", "5": "warm", "6": "warm",
               "7": "stern", "8": "hive", "9": "trader", "10": "scholar"}
# The short texts of the computer players' script in the Default files'
# three voices.
DEFAULT_SHORT = [("Greeting", "Greetings."), ("Farewell", "Farewell."),
                 ("Treaty Accepted", "We accept."), ("Treaty Refused", "We refuse."),
                 ("War Declared", "We declare war on you."),
                 ("Treaty Offered", "We offer a treaty of trade."), ("Peace Offered", "We offer peace."),
                 ("Alliance Offered", "We propose an alliance."),
                 ("Alliance Accepted", "We accept the alliance."),
                 ("Alliance Refused", "We decline the alliance."),
                 ("Join Asked", "We ask to join your alliance."),
                 ("Join Invited", "We invite you to join our alliance."),
                 ("Join Refused", "We cannot take you into our alliance.")]
BOLD_SHORT = [
    ("Greeting", "State your business."),
    ("Farewell", "We are done here."),
    ("Treaty Accepted", "Agreed. Do not fail us."),
    ("Treaty Refused", "Refused."),
    ("War Declared", "Prepare your fleets."),
    ("Treaty Offered", "Trade with us, and profit from our strength."),
    ("Peace Offered", "You have learned your lesson. Peace."),
    ("Alliance Offered", "Stand with us, and none will dare stand against you."),
    ("Alliance Accepted", "Agreed. Our fleets fly together now."),
    ("Alliance Refused", "We stand alone."),
    ("Join Asked", "Your alliance lacks our strength. Take us in."),
    ("Join Invited", "Join us, and share in our victories."),
    ("Join Refused", "You have not earned a place among us.")]
CAUTIOUS_SHORT = [
    ("Greeting", "We greet you carefully."),
    ("Farewell", "Until we meet again."),
    ("Treaty Accepted", "This seems safe. We accept."),
    ("Treaty Refused", "This is too great a risk."),
    ("War Declared", "You have forced our hand."),
    ("Treaty Offered", "We would be glad of a treaty of trade, if you are willing."),
    ("Peace Offered", "Let us both step back."),
    ("Alliance Offered", "Our long friendship could become an alliance, if you are willing."),
    ("Alliance Accepted", "Together we are safer. We accept."),
    ("Alliance Refused", "We are not yet ready for so close a bond."),
    ("Join Asked", "We would gladly join your alliance, if its members agree."),
    ("Join Invited", "Our alliance would welcome you, if you wish it."),
    ("Join Refused", "Our members are not ready to welcome you.")]
DEFAULT_FILES = [("Default_AI_Speech.txt", "plain", "a computer empire", DEFAULT_SHORT),
                 ("Default_AI_Bold_Speech.txt", "stern", "a bold computer empire", BOLD_SHORT),
                 ("Default_AI_Cautious_Speech.txt", "cautious", "a cautious computer empire",
                  CAUTIOUS_SHORT)]
# The empire table's columns of the short texts.
SHORT_COLUMNS = [("Greeting", "greeting"), ("Farewell", "farewell"), ("Treaty Accepted", "accepted"),
                 ("Treaty Refused", "refused"), ("War Declared", "war"), ("Peace Offered", "peace")]


def read_strings(path=TABLE):
    entries = {}
    with open(path, encoding="cp1252", newline="") as f:
        for line in f.read().split("\r\n"):
            if " := " in line:
                key, value = line.split(" := ", 1)
                entries[key] = value
            elif line.endswith(" :="):
                entries[line[:-3]] = ""
    return entries


class Keys:
    """The speech keys as the communication window builds them."""

    def __init__(self, strings):
        self.marker = lambda n: strings[f"DC_Dlg_Communicate {n}"]
        self.type_name = lambda t: strings[f"Politics {117 + t}"]

    def message(self, t, variant):
        return f"{self.marker(54)} {self.type_name(t)} {variant}"

    def answer(self, hostile, agree, variant):
        word = self.marker(52 if agree else 53)
        tone = self.marker(50 if hostile else 51)
        return f"{self.marker(49)} {tone} {word} {word} {variant}"


def sentence(opening, core, closing):
    return " ".join(part for part in (opening, core, closing) if part)


def speech_pairs(voice, strings, short):
    openings, closings = VOICES[voice]
    keys = Keys(strings)
    pairs = []
    for t in range(1, MESSAGE_TYPES + 1):
        core = CORE.get(t, ANSWERS[(False, t == AGREE_TYPE)])
        for v in range(1, VARIANTS + 1):
            pairs.append((keys.message(t, v), sentence(openings[v - 1], core, closings[v - 1])))
    for hostile in (False, True):
        for agree in (True, False):
            for v in range(1, VARIANTS + 1):
                opening = "" if hostile else openings[v - 1]
                pairs.append((keys.answer(hostile, agree, v),
                              sentence(opening, ANSWERS[(hostile, agree)], closings[v - 1])))
    return pairs + short


def data_file(comment, pairs):
    return [f"// {comment}", "*BEGIN*", "", ""] + [f"{k} := {v}" for k, v in pairs] + \
        ["", "*END*", ""]


def write(path, lines):
    with open(path, "w", encoding="cp1252", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")


def folder_speech(e, strings):
    """The lines of the folder's speech file."""
    short = [(key, e[column]) for key, column in SHORT_COLUMNS]
    name = f"{e['empire']} {e['type']}"
    return data_file(f"What the {name} says in diplomacy.",
                     speech_pairs(KIND_VOICES[e["kind"]], strings, short))


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(empire_table.ROOT, "content")
    strings = read_strings(os.path.join(content, "data", "MainStrings.txt"))
    for e in empire_table.load():
        target = os.path.join(content, "empires", e["folder"])
        os.makedirs(target, exist_ok=True)
        write(os.path.join(target, f"{e['folder']}_ai_speech.txt"), folder_speech(e, strings))
    for file_name, voice, who, short in DEFAULT_FILES:
        write(os.path.join(content, "empires", "Default", file_name),
              data_file(f"What {who} says in diplomacy.", speech_pairs(voice, strings, short)))


if __name__ == "__main__":
    main()
