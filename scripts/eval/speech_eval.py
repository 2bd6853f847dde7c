#!/usr/bin/env python3
"""Speech evaluation set: plans, makes and scores the audio that scripts/eval-speech.sh runs
through `aerolocution-host recognize`.

  plan  CACHE HOST [--subset N]  writes CACHE/jobs.txt (one item id per line) and the manifest
  make  CACHE ID...              synthesizes and prepares the audio of the given items
  batches CACHE                  writes the recognizer batches (file lists) under CACHE/batches
  score CACHE                    prints the figures per condition
  calibrate CACHE                fits the command score's weights; figures at several boundaries

Everything is deterministic: fixed phrase lists, fixed voices and speeds, noise from a seeded
generator, so two runs on one machine hear the same audio.
"""
import array
import json
import math
import os
import random
import subprocess
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
RATE = 16000

# (name, synthesizer, voice, {speed: stretch or words per minute}); the last is espeak-ng.
VOICES = [
    ("flite-kal16", "flite", "kal16"),
    ("flite-slt", "flite", "slt"),
    ("flite-awb", "flite", "awb"),
    ("flite-rms", "flite", "rms"),
    ("festival-kal", "festival", "voice_kal_diphone"),
    ("espeak-en-us", "espeak", "en-us"),
]
SPEEDS = {"normal": (1.0, 170), "slow": (1.3, 130)}
CONDITIONS = ["clean", "noisy", "gaps"]
# Item kinds that begin with a wake word on the listening path, and their wake word.
WAKE_ITEMS = {"wake": "copilot", "simwake": "simulator"}
WAKE_WORDS = tuple(WAKE_ITEMS.values())  # a sentence holding one rightly wakes the recognizer
WAKE_PAUSE_SECONDS = 0.4
NOISE_SNR_DB = 15.0
SHORT_REPLY_WORDS = 4


def read_lines(name):
    with open(os.path.join(HERE, name)) as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def read_wav(path):
    with wave.open(path) as w:
        assert w.getnchannels() == 1 and w.getsampwidth() == 2 and w.getframerate() == RATE, path
        samples = array.array("h")
        samples.frombytes(w.readframes(w.getnframes()))
        return samples


def write_wav(path, samples):
    with wave.open(path + ".part", "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())
    os.replace(path + ".part", path)


def clip(value):
    return max(-32768, min(32767, int(round(value))))


def synthesize(synth, voice, speed, text, out_path):
    """Speaks `text` into a 16 kHz mono 16-bit WAV file."""
    raw = out_path + ".raw.wav"
    stretch, wpm = SPEEDS[speed]
    if synth == "flite":
        cmd = ["flite", "-voice", voice, "--setf", "duration_stretch=%g" % stretch, "-t", text, "-o", raw]
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elif synth == "festival":
        scheme = "(%s)(Parameter.set 'Duration_Stretch %g)" % (voice, stretch)
        subprocess.run(["text2wave", "-eval", scheme, "-o", raw], input=text.encode(), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    else:
        subprocess.run(["espeak-ng", "-v", voice, "-s", str(wpm), "-w", raw, text], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["sox", "-R", raw, "-r", str(RATE), "-c", "1", "-b", "16", out_path], check=True)
    os.remove(raw)


def with_silence(samples, before, after):
    return array.array("h", [0] * int(before * RATE)) + samples + array.array("h", [0] * int(after * RATE))


def add_noise(samples, seed, folder):
    """Pink noise (a cockpit's hum and rush is mostly low) 15 dB below the speech's power,
    measured over its loud 10 ms frames. sox makes the noise; -R and the seed keep it fixed."""
    frames = [samples[i:i + 160] for i in range(0, len(samples) - 159, 160)]
    powers = sorted(sum(s * s for s in f) / 160.0 for f in frames)
    loud = powers[len(powers) // 2:] or [1.0]
    speech_power = sum(loud) / len(loud)
    noise_path = os.path.join(folder, "noise-%d.wav" % os.getpid())
    seconds = "%.4f" % (len(samples) / float(RATE) + 0.1)
    subprocess.run(["sox", "-R", "-n", "-r", str(RATE), "-c", "1", "-b", "16", noise_path, "synth", seconds,
                    "pinknoise", "vol", "0.3"], check=True, env=dict(os.environ, SOX_OPTS=""))
    noise = read_wav(noise_path)[:len(samples)]
    os.remove(noise_path)
    # Each item gets its own stretch of noise: rotate by an amount fixed by the seed.
    shift = seed % max(1, len(noise))
    noise = noise[shift:] + noise[:shift]
    noise_power = sum(n * n for n in noise) / float(len(noise)) or 1.0
    gain = math.sqrt(speech_power / (10 ** (NOISE_SNR_DB / 10.0)) / noise_power)
    return array.array("h", (clip(s + gain * n) for s, n in zip(samples, noise)))


def gate(samples):
    """A noise gate: every 10 ms frame below -45 dBFS becomes exact zeros."""
    out = array.array("h", samples)
    threshold = (32768 * 10 ** (-45 / 20.0)) ** 2 * 160
    for start in range(0, len(out), 160):
        frame = out[start:start + 160]
        if sum(s * s for s in frame) < threshold:
            out[start:start + len(frame)] = array.array("h", [0] * len(frame))
    return out


def items(subset):
    """Every evaluation item: (id, kind, text, voice index, speed, condition)."""
    commands = [line.partition("|")[0].strip() for line in read_lines("commands.txt")]
    others = read_lines("non_commands.txt")
    result = []
    for v, (voice, _, _) in enumerate(VOICES):
        for speed in SPEEDS:
            for condition in CONDITIONS:
                for i, text in enumerate(commands):
                    result.append(("cmd-%02d-%s-%s-%s" % (i, voice, speed, condition), "command", text, v, speed, condition))
                    if speed == "normal":
                        for kind in WAKE_ITEMS:
                            result.append(("%s-%02d-%s-%s-%s" % (kind, i, voice, speed, condition), kind, text, v, speed,
                                           condition))
                for i, text in enumerate(others):
                    result.append(("other-%02d-%s-%s-%s" % (i, voice, speed, condition), "other", text, v, speed, condition))
    return result[::subset]


def plan(cache, host, subset):
    os.makedirs(os.path.join(cache, "audio"), exist_ok=True)
    expected = {}
    for line in read_lines("commands.txt"):
        text, _, written = (part.strip() for part in line.partition("|"))
        out = subprocess.run([host, "parse"] + (written or text).split(), check=True, capture_output=True,
                             text=True).stdout
        parses = out.splitlines()
        if not parses:
            sys.exit("eval: the command phrase %r parses to no command" % text)
        expected[text] = parses
    for text in read_lines("non_commands.txt"):
        words = text.replace(",", "").split()
        if subprocess.run([host, "parse"] + words, check=True, capture_output=True, text=True).stdout.strip():
            sys.exit("eval: the non-command sentence %r parses to a command" % text)
    chosen = items(subset)
    manifest = {i[0]: {"kind": i[1], "text": i[2], "voice": VOICES[i[3]][0], "speed": i[4], "condition": i[5],
                       "expected": expected.get(i[2], [])} for i in chosen}
    forget_changed_items(cache, manifest)
    with open(os.path.join(cache, "manifest.json"), "w") as f:
        json.dump(manifest, f, indent=0)
    with open(os.path.join(cache, "jobs.txt"), "w") as f:
        f.write("".join(i[0] + "\n" for i in chosen))


def forget_changed_items(cache, manifest):
    """An item's audio is kept under its id: when a phrase changes, the audio made from the old
    one must go, or `make` would keep it."""
    try:
        with open(os.path.join(cache, "manifest.json")) as f:
            before = json.load(f)
    except (OSError, ValueError):
        return
    for item_id, item in manifest.items():
        changed = item_id in before and before[item_id].get("text") != item["text"]
        if changed and os.path.exists(audio_path(cache, item_id)):
            os.remove(audio_path(cache, item_id))


def audio_path(cache, item_id):
    return os.path.join(cache, "audio", item_id + ".wav")


def base_audio(cache, voice_index, speed, text):
    """The clean synthesized phrase, shared by every condition (made once, kept in the cache)."""
    name, synth, voice = VOICES[voice_index]
    key = "%s-%s-%08x" % (name, speed, zlib_crc(text))
    path = os.path.join(cache, "base", key + ".wav")
    if not os.path.exists(path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        temporary = "%s.%d.tmp.wav" % (path, os.getpid())
        synthesize(synth, voice, speed, text, temporary)
        os.replace(temporary, path)
    return read_wav(path)


def zlib_crc(text):
    import zlib
    return zlib.crc32(text.encode())


def make(cache, ids):
    with open(os.path.join(cache, "manifest.json")) as f:
        manifest = json.load(f)
    voice_index = {v[0]: n for n, v in enumerate(VOICES)}
    for item_id in ids:
        path = audio_path(cache, item_id)
        if os.path.exists(path):
            continue
        item = manifest[item_id]
        v = voice_index[item["voice"]]
        samples = base_audio(cache, v, item["speed"], item["text"])
        if item["kind"] in WAKE_ITEMS:
            pause = array.array("h", [0] * int(WAKE_PAUSE_SECONDS * RATE))
            samples = base_audio(cache, v, item["speed"], WAKE_ITEMS[item["kind"]]) + pause + samples
        # Synthesizers trim their output: leave room as a microphone would.
        samples = with_silence(samples, 0.3, 0.3)
        if item["condition"] == "noisy":
            samples = add_noise(samples, zlib_crc(item_id), os.path.dirname(path))
        elif item["condition"] == "gaps":
            samples = gate(samples)
        write_wav(path, samples)


def write_batches(cache):
    """Batches for the recognizer: by path (push-to-talk or listening) and voice, so each
    process hears one voice after another of its own; sequence batches mix voices."""
    with open(os.path.join(cache, "manifest.json")) as f:
        manifest = json.load(f)
    folder = os.path.join(cache, "batches")
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        os.remove(os.path.join(folder, old))
    groups = {}
    for item_id, item in sorted(manifest.items()):
        if item["kind"] not in WAKE_ITEMS:
            groups.setdefault(("ptt", item["voice"], item["condition"]), []).append(item_id)
        # Wake words on the listening path; non-commands there too, for the false wakes.
        if item["kind"] in WAKE_ITEMS or (item["kind"] == "other" and item["speed"] == "normal"):
            groups.setdefault(("listen", item["voice"], item["condition"]), []).append(item_id)
    # Sequences: a fixed sample of command items, each alone, and all mixed in one process.
    commands = sorted(i for i, item in manifest.items() if item["kind"] == "command")
    sample = commands[::max(1, len(commands) // 60)][:60]
    mixed = list(sample)
    random.Random(19).shuffle(mixed)
    for n, item_id in enumerate(sample):
        groups[("alone", "%02d" % n, "")] = [item_id]
    groups[("mixed", "all", "")] = mixed
    for (mode, voice, condition), ids in groups.items():
        with open(os.path.join(folder, "%s_%s_%s.txt" % (mode, voice, condition)), "w") as f:
            f.write("".join(audio_path(cache, i) + "\n" for i in ids))


def load_results(cache):
    results = {}
    folder = os.path.join(cache, "batches")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".out"):
            continue
        mode = name.split("_")[0]
        with open(os.path.join(folder, name)) as f:
            for line in f:
                if line.startswith("{"):
                    row = json.loads(line)
                    item_id = os.path.basename(row["file"])[:-4]
                    results.setdefault(mode, {})[item_id] = row
    return results


def duration(cache, item_id):
    with wave.open(audio_path(cache, item_id)) as w:
        return w.getnframes() / float(RATE)


def pct(n, d):
    return "%5.1f%% (%d/%d)" % (100.0 * n / d, n, d) if d else "   -"


def score(cache):
    with open(os.path.join(cache, "manifest.json")) as f:
        manifest = json.load(f)
    results = load_results(cache)
    ptt, listen = results.get("ptt", {}), results.get("listen", {})

    def right(item, row):
        return bool(row.get("commands")) and row["commands"] == item["expected"]

    def kept(row):  # what rejection would have let through: the grammar's own answer
        return row.get("unrejected_commands", row.get("commands"))

    human = [v[0] for v in VOICES[:-1]]
    print("%-16s %-7s %-24s %-24s %-24s %-24s %-24s %-24s %s" % (
        "voices", "cond", "commands right", "before rejection", "non-commands rejected", "copilot detected",
        "simulator detected", "false wakes", "decode s/s"))
    for group, voices in (("recorded-human", human), ("espeak-ng", [VOICES[-1][0]])):
        for condition in CONDITIONS:
            sel = {i: m for i, m in manifest.items() if m["voice"] in voices and m["condition"] == condition}
            cmd = [(m, ptt[i]) for i, m in sel.items() if m["kind"] == "command" and i in ptt]
            oth = [(m, ptt[i]) for i, m in sel.items() if m["kind"] == "other" and i in ptt]
            wakes = {kind: [(m, listen[i]) for i, m in sel.items() if m["kind"] == kind and i in listen]
                     for kind in WAKE_ITEMS}
            false_wake = [(m, listen[i]) for i, m in sel.items() if m["kind"] == "other" and i in listen
                          and not set(m["text"].lower().replace(",", "").split()) & set(WAKE_WORDS)]
            n_right = sum(right(m, r) for m, r in cmd)
            n_before = sum(bool(kept(r)) and kept(r) == m["expected"] for m, r in cmd)
            n_rejected = sum(not r.get("commands") for m, r in oth)
            woke = {kind: pct(sum(bool(r.get("woke")) for m, r in rows), len(rows)) for kind, rows in wakes.items()}
            n_false = sum(bool(r.get("woke")) for m, r in false_wake)
            audio = sum(duration(cache, i) for i, m in sel.items() if i in ptt)
            decode = sum(ptt[i]["decode_ms"] for i in sel if i in ptt) / 1000.0
            print("%-16s %-7s %-24s %-24s %-24s %-24s %-24s %-24s %s" % (
                group, condition, pct(n_right, len(cmd)), pct(n_before, len(cmd)), pct(n_rejected, len(oth)),
                woke["wake"], woke["simwake"], pct(n_false, len(false_wake)),
                "%.3f" % (decode / audio) if audio else "-"))

    # What the listening path does with the command after the wake word. "simulator" leads only
    # into the pause phrases, so after it any other command must come to nothing: a pause or
    # resume taken from it is an action nobody asked for.
    print("\nlistening path, recorded-human voices: commands after the wake word")
    for condition in CONDITIONS:
        def rows(kind):
            return [(m, listen[i]) for i, m in manifest.items()
                    if m["kind"] == kind and m["voice"] in human and m["condition"] == condition and i in listen]
        after_copilot = rows("wake")
        pausing = [(m, r) for m, r in rows("simwake") if not any("Pause" in c for c in m["expected"])]
        taken_as_pause = sum(any("Pause" in c for c in r.get("commands") or ()) for m, r in pausing)
        # The pause phrases that the grammar lets follow "simulator" ("continue simulator" does not).
        pause_phrases = [(m, r) for m, r in rows("simwake")
                         if any("Pause" in c for c in m["expected"]) and "simulator" not in m["text"]]
        print("  %-7s after \"copilot\" right %s; after \"simulator\": pause phrases right %s, other commands "
              "taken as a pause or resume %s" % (
                  condition, pct(sum(right(m, r) for m, r in after_copilot), len(after_copilot)),
                  pct(sum(right(m, r) for m, r in pause_phrases), len(pause_phrases)), pct(taken_as_pause, len(pausing))))

    # Short replies ("roger", "thank you") give the score the least speech to judge: the
    # non-commands above include them; here they are on their own.
    print("\nshort non-commands (at most %d words), recorded-human voices, push-to-talk" % SHORT_REPLY_WORDS)
    for condition in CONDITIONS:
        short = [ptt[i] for i, m in manifest.items() if m["kind"] == "other" and m["voice"] in human and
                 m["condition"] == condition and len(m["text"].split()) <= SHORT_REPLY_WORDS and i in ptt]
        print("  %-7s rejected %s" % (condition, pct(sum(not r.get("commands") for r in short), len(short))))

    alone = results.get("alone", {})
    mixed = results.get("mixed", {})
    same_voice = ptt
    if alone:
        def words(row):
            return (tuple(row.get("commands") or ()), tuple(row.get("words") or ()))
        print("\nsequences: %d utterances, each alone vs. after others" % len(alone))
        for label, other in (("mixed voices", mixed), ("same voice", same_voice)):
            both = [i for i in alone if i in other]
            same = sum(words(alone[i]) == words(other[i]) for i in both)
            right_alone = sum(right(manifest[i], alone[i]) for i in both)
            right_other = sum(right(manifest[i], other[i]) for i in both)
            print("  %-13s same result %s; right alone %s, right in sequence %s" % (
                label, pct(same, len(both)), pct(right_alone, len(both)), pct(right_other, len(both))))

    print("\nwrong commands (recorded-human, push-to-talk):")
    shown = 0
    for i, m in sorted(manifest.items()):
        r = ptt.get(i)
        if r and m["voice"] in human and r.get("commands") and not right(m, r) and shown < 15:
            print("  %s: %r -> %s" % (i, m["text"], r["commands"]))
            shown += 1


FIT_FEATURES = ("speech gap", "worst word gap", "log phone ratio", "absorbed share", "coverage")


def fit_features(row):
    """The figures the recognizer's command score weighs (src/speech/command_fit.cpp)."""
    f = row.get("fit")
    if not f or not f["grammar_phones"]:
        return None
    loop_speech = max(1, f["loop_speech_frames"])
    return [f["speech_gap"], f["word_gap"], math.log(max(1, f["loop_phones"]) / float(max(1, f["grammar_phones"]))),
            f["absorbed_frames"] / float(loop_speech), f["speech_frames"] / float(loop_speech)]


def logistic_fit(points, rounds=1500, rate=0.5, l2=1e-3):
    """Weights and bias in raw units for points [(features, 1 for a command to keep)]."""
    n = len(points[0][0])
    mean = [sum(x[k] for x, _ in points) / len(points) for k in range(n)]
    spread = [math.sqrt(sum((x[k] - mean[k]) ** 2 for x, _ in points) / len(points)) or 1.0 for k in range(n)]
    scaled = [([(x[k] - mean[k]) / spread[k] for k in range(n)], y) for x, y in points]
    w, b = [0.0] * n, 0.0
    for _ in range(rounds):
        gw, gb = [0.0] * n, 0.0
        for z, y in scaled:
            s = max(-30.0, min(30.0, b + sum(a * c for a, c in zip(w, z))))
            e = 1.0 / (1.0 + math.exp(-s)) - y
            gb += e
            for k in range(n):
                gw[k] += e * z[k]
        b -= rate * gb / len(scaled)
        w = [wk - rate * (g / len(scaled) + l2 * wk) for wk, g in zip(w, gw)]
    weights = [w[k] / spread[k] for k in range(n)]
    return weights, b - sum(w[k] * mean[k] / spread[k] for k in range(n))


def calibrate(cache):
    """Fits the command score's weights on the push-to-talk results (the commands recognized
    right are the ones to keep; everything else, non-commands first, to reject), prints
    commands right and non-commands rejected at several boundaries, and each voice's figures
    with that voice left out of the fit."""
    with open(os.path.join(cache, "manifest.json")) as f:
        manifest = json.load(f)
    ptt = load_results(cache).get("ptt", {})
    rows = [(manifest[i], r) for i, r in ptt.items() if i in manifest]

    def unrejected(r):
        return r.get("unrejected_commands", r.get("commands"))

    def labelled(selection):
        return [(fit_features(r), 1 if m["kind"] == "command" and unrejected(r) == m["expected"] else 0)
                for m, r in selection if fit_features(r)]

    def table(weights, bias, selection, boundaries):
        for boundary in boundaries:
            cells = []
            for group in ("human", "espeak"):
                for condition in CONDITIONS:
                    sel = [(m, r) for m, r in selection if m["condition"] == condition and
                           m["voice"].startswith("espeak") == (group == "espeak")]
                    if not sel:
                        continue
                    def kept(r):
                        x = fit_features(r)
                        return x is None or bias + sum(a * c for a, c in zip(weights, x)) > boundary
                    cmd = [(m, r) for m, r in sel if m["kind"] == "command"]
                    oth = [(m, r) for m, r in sel if m["kind"] == "other"]
                    right = sum(kept(r) and bool(unrejected(r)) and unrejected(r) == m["expected"] for m, r in cmd)
                    before = sum(bool(unrejected(r)) and unrejected(r) == m["expected"] for m, r in cmd)
                    rejected = sum(not (kept(r) and unrejected(r)) for m, r in oth)
                    cells.append("%s %s: right %.1f%% (before %.1f%%), rejected %.1f%%" % (
                        group, condition, 100.0 * right / max(1, len(cmd)), 100.0 * before / max(1, len(cmd)),
                        100.0 * rejected / max(1, len(oth))))
            print("  boundary %+.2f\n    %s" % (boundary, "\n    ".join(cells)))

    weights, bias = logistic_fit(labelled(rows))
    print("weights (%s): %s; bias %.3f" % (", ".join(FIT_FEATURES), ", ".join("%.4f" % w for w in weights), bias))
    table(weights, bias, rows, (-2.0, -1.5, -1.25, -1.0, -0.5, 0.0))
    for voice in sorted({m["voice"] for m, _ in rows}):
        w, b = logistic_fit(labelled([(m, r) for m, r in rows if m["voice"] != voice]))
        print("%s left out of the fit:" % voice)
        table(w, b, [(m, r) for m, r in rows if m["voice"] == voice], (-1.25,))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    verb, cache = sys.argv[1], sys.argv[2]
    if verb == "plan":
        subset = int(sys.argv[sys.argv.index("--subset") + 1]) if "--subset" in sys.argv else 1
        plan(cache, sys.argv[3], subset)
    elif verb == "make":
        make(cache, sys.argv[3:])
    elif verb == "batches":
        write_batches(cache)
    elif verb == "score":
        score(cache)
    elif verb == "calibrate":
        calibrate(cache)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
