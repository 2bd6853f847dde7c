#!/usr/bin/env python3
"""Times the real plug-in in the headless host with the largest hostile files it must bear.

Makes each input in a folder of its own and runs the `plugin_timing` program on it, printing
start-up, the first frame (the aircraft check), the longest and the median frame, and memory:
    bench/host/hostile_inputs.py BUILD_DIR [CASE...]
Without CASE every case runs; `baseline` is the same start with no hostile input.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TRAINER = os.path.join(ROOT, "tests", "fixtures", "aircraft", "trainer")
DIGIT_WORDS = ["apple", "banana", "cherry", "river", "mountain", "window", "garden", "silver",
               "yellow", "orange", "purple", "winter", "summer", "morning", "evening", "paper",
               "stone", "forest", "ocean", "desert"]
WORDS = ["call", "the", "flight", "attendant", "cabin", "lights", "on", "off"]


def write(path, text):
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    return path


def custom_commands(folder, records):
    return write(os.path.join(folder, "aerolocution_custom_commands.json"),
                 json.dumps({"commands": [{"speech": s, "xp_command": c} for s, c in records]}))


def debug_settings(folder):
    return write(os.path.join(folder, "aerolocution.json"), json.dumps({"debug": True}))


def profile(folder, name, body):
    text = {"$schema": "aircraft_profile.schema.json", "name": name, "author": "timing",
            "name_filter": "Trainer", "author_filter": ""}
    text.update(body)
    return write(os.path.join(folder, name + ".json"), json.dumps(text))


def case_long_phrase(folder):
    phrase = " ".join(WORDS[i % len(WORDS)] for i in range(10000))
    return ["--prefs", custom_commands(folder, [(phrase, "sim/none")])]


def case_many_records(count):
    def make(folder):
        # Distinct phrases of dictionary words: the record's number in base 20.
        def phrase(number):
            digits = [DIGIT_WORDS[(number // 20 ** place) % 20] for place in range(4)]
            return "cabin " + " ".join(digits)
        records = [(phrase(i), "sim/custom/%d" % i) for i in range(count)]
        return ["--prefs", custom_commands(folder, records), "--menu", "Aerolocution/Edit custom commands..."]
    return make


def case_huge_file(folder):
    record = {"speech": "call the flight attendant", "xp_command": "sim/none/" + "x" * 200}
    count = 100 * 1024 * 1024 // len(json.dumps(record))
    path = os.path.join(folder, "aerolocution_custom_commands.json")
    with open(path, "w") as out:
        out.write('{"commands": [')
        out.write(",".join([json.dumps(record)] * count))
        out.write("]}")
    return ["--prefs", path]


def case_long_member_name(folder):
    # Under the size limit; the file is read in part and its message quotes the name.
    text = '{"' + "n" * 1000000 + '": 1, "commands": []}'
    return ["--prefs", write(os.path.join(folder, "aerolocution_custom_commands.json"), text)]


def case_unterminated_string(folder):
    text = '{"commands": [{"speech": "' + "n" * 1000000
    return ["--prefs", write(os.path.join(folder, "aerolocution_custom_commands.json"), text)]


def case_profile_errors(size):
    def make(folder):
        count = max(1, size // 24)
        body = {"config": {"ap_heading": {"value": "x", "value_step": 1,
                                          "adjustments": [{"up": 1, "down": 2, "step": "x"}] * count}}}
        return ["--prefs", debug_settings(folder), "--profile", profile(folder, "errors", body)]
    return make


def case_wildcards(folder):
    body = {"config": {"engine": {"startup_commands": "%" * 400000}}}
    return ["--profile", profile(folder, "wildcards", body)]


def case_engine_profile_2mb(folder):
    body = {"config": {"engine": {"startup_commands": ["%" * 500000] * 4}}}
    return ["--profile", profile(folder, "wildcards", body)]


def case_big_acf(folder):
    aircraft = os.path.join(folder, "aircraft")
    shutil.copytree(TRAINER, aircraft)
    names = ["object_%d.obj" % i for i in range(7)]
    for name in names:
        write(os.path.join(aircraft, name), "I\n800\nOBJ\n")
    count = 1150000
    with open(os.path.join(aircraft, "Trainer.acf"), "w") as out:
        out.write("I\n1100 Version\nACF\n\nPROPERTIES_BEGIN\nP acf/_author Ada Quill\n"
                  "P acf/_name Vantobrix Trainer 172\nP _obja/count %d\n" % count)
        for i in range(count):
            out.write("P _obja/%d/_v10_att_file_stl %s\n" % (i, names[i % 7]))
            out.write("P _obja/%d/_v10_att_x_acf_prt_ref 0.000000\n" % i)
        out.write("PROPERTIES_END\n")
    return ["--acf", os.path.join(aircraft, "Trainer.acf")]


def case_long_name(folder):
    aircraft = os.path.join(folder, "aircraft")
    shutil.copytree(TRAINER, aircraft)
    with open(os.path.join(aircraft, "Trainer.acf"), "w") as out:
        out.write("I\n1100 Version\nACF\n\nPROPERTIES_BEGIN\nP acf/_author Ada Quill\n"
                  "P acf/_name " + "T" * (50 * 1024 * 1024) + "\nPROPERTIES_END\n")
    return ["--acf", os.path.join(aircraft, "Trainer.acf")]


def case_big_filters(folder):
    pattern = "(a|b)" * (3 * 1024 * 1024 // 5)
    return ["--profile", profile(folder, "filters", {"name_filter": pattern, "author_filter": pattern, "config": {}})]


def case_many_profiles(folder):
    args = []
    for i in range(10000):
        args += ["--profile", profile(folder, "p%05d" % i, {"name_filter": "^Nothing%d$" % i, "config": {}})]
    return args


CASES = {
    "baseline": lambda folder: [],
    "long_phrase": case_long_phrase,
    "records_2000": case_many_records(2000),
    "records_8000": case_many_records(8000),
    "huge_custom_file": case_huge_file,
    "long_member_name": case_long_member_name,
    "unterminated_string": case_unterminated_string,
    "profile_errors_3k": case_profile_errors(3 * 1024),
    "profile_errors_30k": case_profile_errors(30 * 1024),
    "wildcards": case_wildcards,
    "engine_profile_2mb": case_engine_profile_2mb,
    "big_acf": case_big_acf,
    "long_aircraft_name": case_long_name,
    "big_filters": case_big_filters,
    "many_profiles": case_many_profiles,
}


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.join(sys.argv[1], "bench", "host", "plugin_timing")
    names = sys.argv[2:] or list(CASES)
    timeout = int(os.environ.get("HOSTILE_TIMEOUT", "300"))
    for name in names:
        with tempfile.TemporaryDirectory(prefix="aerolocution-hostile-") as folder:
            args = CASES[name](folder)
            print("== %s" % name, flush=True)
            try:
                subprocess.run([program, "--runs", os.environ.get("HOSTILE_RUNS", "3"), *args],
                               check=False, timeout=timeout)
            except subprocess.TimeoutExpired:
                print("   still running after %d s" % timeout, flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
