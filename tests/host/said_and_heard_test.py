#!/usr/bin/env python3
"""The demo's recorded-speech step: each recognizer result beside what the recording says,
marked right, WRONG, MISSED, ERROR or "?", none left out; and the phrase list knows every
recording of the fixtures."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SPEECH = os.path.join(ROOT, "tests", "fixtures", "speech")
SCRIPT = os.path.join(ROOT, "scripts", "said_and_heard.py")
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(SCRIPT))
import said_and_heard  # noqa: E402

PHRASES = said_and_heard.read_phrases("""
# a comment
attendant.wav | espeak-ng | call the flight attendant | CustomCommand(sim/attendant/call)
readback.wav | flite slt | cleared for takeoff | -
two.wav | flite slt | gear down, flaps up | Gear(Down); FlapsAbs(Up)
""".splitlines())


def result(file, words=(), commands=(), **more):
    return {"file": "/somewhere/" + file, "words": list(words), "commands": list(commands), **more}


class Verdicts(unittest.TestCase):
    def test_each_outcome_is_marked(self):
        cases = [
            # (name, result, verdict, in the heard text)
            ("the command said", result("attendant.wav", ["call", "the", "flight", "attendant"],
                                        ["CustomCommand(sim/attendant/call)"]),
             "right", "-> CustomCommand(sim/attendant/call)"),
            ("another command", result("attendant.wav", ["kill", "the", "right", "engine"], ["EngineStart(Stop,1)"]),
             "WRONG", "\"kill the right engine\" -> EngineStart(Stop,1)"),
            ("a command said, not understood", result("attendant.wav", ["call", "the"], rejected=True,
                                                       unrejected_commands=[]),
             "MISSED", "\"call the\" -> not understood"),
            ("a command said, words that command nothing", result("attendant.wav", ["the"]),
             "MISSED", "\"the\" -> no command"),
            ("a command said, nothing heard", result("attendant.wav"), "MISSED", "nothing -> no command"),
            ("no command said, not understood", result("readback.wav", ["put", "third", "throttle"], rejected=True,
                                                        unrejected_commands=["SetThrottleAll(1/3)"]),
             "right", "\"put third throttle\" -> not understood"),
            ("no command said, a command made", result("readback.wav", ["flaps", "up"], ["FlapsAbs(Up)"]),
             "WRONG", "-> FlapsAbs(Up)"),
            ("both commands said", result("two.wav", ["gear", "down", "flaps", "up"], ["Gear(Down)", "FlapsAbs(Up)"]),
             "right", "-> Gear(Down); FlapsAbs(Up)"),
            ("one of two commands", result("two.wav", ["gear", "down"], ["Gear(Down)"]), "WRONG", "-> Gear(Down)"),
            ("a file that cannot be read", {"file": "/somewhere/attendant.wav", "error": "no such file"},
             "ERROR", "could not be read: no such file"),
            ("a file the list does not know", result("other.wav", ["gear", "down"], ["Gear(Down)"]),
             "?", "-> Gear(Down)"),
        ]
        for name, line, verdict, heard_part in cases:
            with self.subTest(name):
                got_verdict, said, heard = said_and_heard.describe(line, PHRASES)
                self.assertEqual(got_verdict, verdict)
                self.assertIn(heard_part, heard)

    def test_what_was_said_names_the_phrase_voice_and_wanted_commands(self):
        cases = [
            ("attendant.wav", "\"call the flight attendant\" [espeak-ng] -> CustomCommand(sim/attendant/call)"),
            ("readback.wav", "\"cleared for takeoff\" [flite slt] -> no command"),
            ("two.wav", "-> Gear(Down); FlapsAbs(Up)"),
            ("other.wav", "other.wav: not in the phrase list"),
        ]
        for file, said_part in cases:
            with self.subTest(file):
                self.assertIn(said_part, said_and_heard.describe(result(file), PHRASES)[1])

    def test_a_phrase_line_without_four_fields_is_refused(self):
        with self.assertRaises(ValueError):
            said_and_heard.read_phrases(["attendant.wav | espeak-ng | call the flight attendant"])


class Output(unittest.TestCase):
    def test_every_line_is_shown_and_counted(self):
        lines = [
            result("attendant.wav", ["kill", "the", "right", "engine"], ["EngineStart(Stop,1)"]),
            result("readback.wav", ["put"], rejected=True),
            {"file": "/somewhere/missing.wav", "error": "no such file"},
        ]
        text = "\n".join(json.dumps(line) for line in lines) + "\nnot a result\n\n"
        with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8") as phrases:
            phrases.write("attendant.wav | espeak-ng | call the flight attendant | CustomCommand(sim/attendant/call)\n"
                          "readback.wav | flite slt | cleared for takeoff | -\n")
            phrases.flush()
            shown = subprocess.run([sys.executable, "-B", SCRIPT, phrases.name], input=text, capture_output=True,
                                   text=True, check=True).stdout.splitlines()
        self.assertEqual(shown[0], "WRONG  said  \"call the flight attendant\" [espeak-ng] -> "
                                   "CustomCommand(sim/attendant/call)")
        self.assertEqual(shown[1], "       heard \"kill the right engine\" -> EngineStart(Stop,1)")
        self.assertEqual(shown[2], "right  said  \"cleared for takeoff\" [flite slt] -> no command")
        self.assertEqual(shown[3], "       heard \"put\" -> not understood")
        self.assertTrue(shown[4].startswith("ERROR  said  missing.wav: not in the phrase list"), shown[4])
        self.assertEqual(shown[6], "?      said  (a line that is no result)")
        self.assertEqual(shown[7], "       heard not a result")
        self.assertEqual(shown[8], "4 recordings: 1 right, 1 WRONG, 1 ERROR, 1 ?")
        self.assertEqual(len(shown), 9)


class PhraseList(unittest.TestCase):
    def test_every_recording_is_listed_and_every_listed_one_exists(self):
        with open(os.path.join(SPEECH, "phrases.txt"), encoding="utf-8") as f:
            listed = set(said_and_heard.read_phrases(f))
        recordings = {name for name in os.listdir(SPEECH) if name.endswith(".wav")}
        self.assertEqual(recordings - listed, set(), "recordings missing from phrases.txt")
        self.assertEqual(listed - recordings, set(), "phrases.txt lists recordings that do not exist")


if __name__ == "__main__":
    unittest.main()
