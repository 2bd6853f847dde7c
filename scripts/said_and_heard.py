#!/usr/bin/env python3
"""Prints, for each recording "aerolocution-host recognize" ran, what it says beside what was
heard, marked so that a reader tells right from wrong at a glance: "right", "WRONG" (another
command, or a command from speech that is none), "MISSED" (a command said, not understood) or
"ERROR" (the file could not be read). Nothing is left out: a recording the phrase list does not
know is shown with "?".
    aerolocution-host recognize FILE.wav... | said_and_heard.py PHRASES.txt
PHRASES.txt: "file | voice | phrase | commands" a line, commands "-" for none ("; " between two);
lines starting with "#" are comments.
"""
import json
import os
import sys

NO_COMMAND = "-"
VERDICTS = ("right", "WRONG", "MISSED", "ERROR", "?")


def read_phrases(lines):
    """The phrase list's entries by file name: (voice, phrase, commands)."""
    phrases = {}
    for line in lines:
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        fields = [field.strip() for field in line.split(" | ")]
        if len(fields) != 4:
            raise ValueError(f"not \"file | voice | phrase | commands\": {line}")
        file, voice, phrase, commands = fields
        phrases[file] = (voice, phrase, [] if commands == NO_COMMAND else commands.split("; "))
    return phrases


def describe(result, phrases):
    """(verdict, what was said, what was heard) for one result line of the recognizer."""
    name = os.path.basename(result.get("file", ""))
    if name in phrases:
        voice, phrase, wanted = phrases[name]
        said = f"\"{phrase}\" [{voice}] -> {'; '.join(wanted) or 'no command'}"
    else:
        wanted = None
        said = f"{name}: not in the phrase list"
    if "error" in result:
        return "ERROR", said, f"could not be read: {result['error']}"
    words = " ".join(result.get("words", []))
    commands = result.get("commands", [])
    if result.get("rejected"):
        outcome = "not understood"
    else:
        outcome = "; ".join(commands) or "no command"
    heard = f"\"{words}\" -> {outcome}" if words else f"nothing -> {outcome}"
    if wanted is None:
        verdict = "?"
    elif commands == wanted:
        verdict = "right"
    elif not commands:
        verdict = "MISSED"
    else:
        verdict = "WRONG"
    return verdict, said, heard


def main():
    with open(sys.argv[1], encoding="utf-8") as list_file:
        phrases = read_phrases(list_file)
    verdicts = []
    for line in sys.stdin:
        if not line.strip():
            continue
        try:
            verdict, said, heard = describe(json.loads(line), phrases)
        except (ValueError, AttributeError):
            verdict, said, heard = "?", "(a line that is no result)", line.strip()
        verdicts.append(verdict)
        print(f"{verdict:<7}said  {said}")
        print(f"{'':<7}heard {heard}")
    counts = [f"{verdicts.count(verdict)} {verdict}" for verdict in VERDICTS if verdict in verdicts]
    print(f"{len(verdicts)} recordings: " + ", ".join(counts))


if __name__ == "__main__":
    main()
