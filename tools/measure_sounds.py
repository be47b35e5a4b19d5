#!/usr/bin/python3
"""Measures every sound of the game and draws them side by side.

usage: measure_sounds.py [--sounds DIR] [--out DIR] [--json] [--check] [NAME...]
       measure_sounds.py --loudness FILE

For each OGG (or WAV) file in DIR (default assets/sounds) it prints the
length, the attack (from the first audible sample to 90 % of the loudest
moment), the end (how far the last 20 ms lie below the loudest moment), the
sample peak, the RMS, the integrated loudness (LUFS, K-weighted and gated),
the pitch contour (median, spread and glide of the voiced frames), the
centroid and the share of energy above 5 kHz, how noisy the spectrum is, and
for the loops the jump at the seam. It writes one spectrogram per sound and a
contact sheet of all of them, each with its loudness curve, its name and what
it accompanies, to OUT (default build/sounds; never committed).

--check also weighs every sound against what it accompanies (a tap is short
with a sharp attack, a voice is under 2 s and not flat, a loop joins without
a click...) and exits with 1 if any fails.

Needs Debian's python3-numpy, python3-pil and vorbis-tools (oggdec).
"""
import argparse
import json
import math
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np
from PIL import Image, ImageDraw, ImageFont

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(TOOLS)

# What each sound accompanies, and the kind of sound that asks for:
#   tap: short, sharp attack; chime: a bright bell; voice: a spoken line;
#   loop: a steady texture that repeats; music: the background loop;
#   fx: any other one-shot effect.
ROLES = {
    "gameSoundMp3": ("music", "background music, loops all game"),
    "buttonSound": ("tap", "finger pressed on a button"),
    "subcategorySound": ("chime", "nail form, tips, paint or decoration chosen"),
    "casutaMp3": ("chime", "hub: an activity's door tapped"),
    "saveSound": ("fx", "a picture saved (shutter and sparkle)"),
    "clingMp3": ("chime", "a step's check mark shown"),
    "cremaMp3": ("loop", "cream or mask rubbed on the face"),
    "dusMp3": ("loop", "the shower running"),
    "cosMp3": ("fx", "a pimple popped away"),
    "shadowCosMp3": ("fx", "concealer sponge dabbing a mark"),
    "stickerSound": ("fx", "photo studio: a sticker added"),
    "gunoiSound": ("fx", "photo studio: a sticker dropped in the bin"),
    "jump": ("fx", "jumper: bounce on a platform"),
    "heart": ("chime", "jumper: a heart collected"),
}
FAMILIES = {
    "elemselectdressup": ("chime", "wardrobe: a dress-up element chosen"),
    "elemselectmakeup": ("chime", "wardrobe: a make-up element chosen"),
    "genericsound": ("voice", "character select: a fairy greets"),
    "voicemask": ("voice", "a mask or cream reaches the face"),
    "facial": ("voice", "another care tool reaches the face"),
}
KIND_COLOURS = {"music": (123, 92, 214), "tap": (79, 182, 232), "chime": (224, 86, 143),
                "fx": (155, 219, 106), "loop": (127, 227, 196), "voice": (255, 158, 107)}


def role_of(name):
    if name in ROLES:
        return ROLES[name]
    for family, role in FAMILIES.items():
        if name.startswith(family) and name[len(family):].isdigit():
            return role
    return ("fx", "(not in the game's sound table)")


# ---- reading -----------------------------------------------------------------

def read_wav(path):
    with wave.open(path, "rb") as f:
        if f.getsampwidth() != 2:
            raise SystemExit(f"{path}: 16-bit PCM expected")
        rate, channels = f.getframerate(), f.getnchannels()
        data = np.frombuffer(f.readframes(f.getnframes()), dtype="<i2").astype(np.float64) / 32768.0
    return rate, data.reshape(-1, channels)


def read_sound(path):
    if path.endswith(".wav"):
        return read_wav(path)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "d.wav")
        subprocess.run(["oggdec", "-Q", "-o", wav, path], check=True)
        return read_wav(wav)


# ---- measuring ---------------------------------------------------------------

def db(x, floor=-120.0):
    return max(floor, 20 * math.log10(x)) if x > 0 else floor


def biquad(x, b, a):
    """Direct form I, one channel: numpy has no recursive filter of its own, so
    python3-scipy's is used where it is installed (the same result, faster)."""
    try:
        from scipy.signal import lfilter
        return lfilter(b, a, x)
    except ImportError:
        pass
    y = np.zeros_like(x)
    b0, b1, b2 = b / a[0]
    a1, a2 = a[1] / a[0], a[2] / a[0]
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x.tolist()):
        out = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, out
        y[i] = out
    return y


def k_weighting(rate):
    """The two stages of the broadcast loudness weighting, for any sample rate."""
    # Stage 1: a high shelf, +4 dB above about 1.7 kHz (the head's effect).
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = (np.array([vh + vb * k / q + k * k, 2 * (k * k - vh), vh - vb * k / q + k * k]) / a0,
             np.array([1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]))
    # Stage 2: a high pass at about 38 Hz.
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    hp = (np.array([1.0, -2.0, 1.0]), np.array([1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]))
    return shelf, hp


def loudness_lufs(rate, samples):
    """Integrated loudness: 400 ms blocks, 75 % overlap, absolute and relative gates."""
    shelf, hp = k_weighting(rate)
    weighted = np.stack([biquad(biquad(samples[:, c], *shelf), *hp)
                         for c in range(samples.shape[1])], axis=1)
    # A sound shorter than one block is one block of its own length: padding it with
    # silence would call a crisp tap quieter than it sounds.
    block = min(int(0.4 * rate), len(weighted))
    step = max(1, block // 4)
    powers = np.array([np.mean(weighted[s:s + block] ** 2, axis=0).sum()
                       for s in range(0, len(weighted) - block + 1, step)])
    lufs = -0.691 + 10 * np.log10(np.maximum(powers, 1e-20))
    kept = powers[lufs > -70]
    if not len(kept):
        return -70.0
    relative = -0.691 + 10 * math.log10(kept.mean()) - 10
    kept = powers[(lufs > -70) & (lufs > relative)]
    return -0.691 + 10 * math.log10(kept.mean())


def envelope(mono, rate, window=0.005):
    """RMS in windows of `window` seconds, one value per window."""
    n = max(1, int(window * rate))
    frames = len(mono) // n
    if frames == 0:
        return np.array([math.sqrt(np.mean(mono ** 2))]), window
    return np.sqrt(np.mean(mono[:frames * n].reshape(frames, n) ** 2, axis=1)), n / rate


def pitch_track(mono, rate, fmin=70.0, fmax=1600.0, frame=0.04, hop=0.01):
    """The fundamental of each voiced frame by normalised autocorrelation, Hz (nan when
    unvoiced): a frame counts as voiced when it is within 30 dB of the loudest and
    repeats itself clearly."""
    n, h = int(frame * rate), int(hop * rate)
    lo, hi = int(rate / fmax), int(rate / fmin)
    loudest = np.max(np.abs(mono)) if len(mono) else 0
    out = []
    for s in range(0, max(0, len(mono) - n - hi), h):
        x = mono[s:s + n + hi]
        seg = x[:n] - np.mean(x[:n])
        energy = np.sqrt(np.mean(seg ** 2))
        if loudest == 0 or energy < loudest * 10 ** (-30 / 20) / 3:
            out.append(math.nan)
            continue
        best, best_lag = 0.0, 0
        corr = np.empty(hi - lo + 1)
        for i, lag in enumerate(range(lo, hi + 1)):
            other = x[lag:lag + n] - np.mean(x[lag:lag + n])
            denom = math.sqrt(np.dot(seg, seg) * np.dot(other, other)) or 1.0
            corr[i] = np.dot(seg, other) / denom
        # The first strong peak, not the highest, so octave errors stay rare.
        peak = corr.max()
        for i in range(1, len(corr) - 1):
            if corr[i] >= 0.9 * peak and corr[i] >= corr[i - 1] and corr[i] >= corr[i + 1]:
                best, best_lag = corr[i], lo + i
                break
        out.append(rate / best_lag if best > 0.6 and best_lag else math.nan)
    return np.array(out), hop


def spectrum_frames(mono, rate, size=512, hop=None):
    hop = hop or max(32, size // 4)
    if len(mono) < size:
        mono = np.concatenate([mono, np.zeros(size - len(mono))])
    win = np.hanning(size)
    count = 1 + (len(mono) - size) // hop
    frames = np.stack([mono[i * hop:i * hop + size] * win for i in range(count)])
    return np.abs(np.fft.rfft(frames, axis=1)) ** 2, hop


def measure(name, path):
    rate, samples = read_sound(path)
    mono = samples.mean(axis=1)
    kind, what = role_of(name)
    length = len(samples) / rate
    peak = float(np.max(np.abs(samples))) if len(samples) else 0.0
    env, step = envelope(mono, rate)
    top = env.max() if len(env) else 0
    audible = np.nonzero(env > top * 10 ** (-40 / 20))[0] if top > 0 else []
    onset = audible[0] * step if len(audible) else 0.0
    reach = np.nonzero(env >= 0.9 * top)[0][0] * step if top > 0 else 0.0
    last = env[-max(1, int(0.02 / step)):]
    power, _ = spectrum_frames(mono, rate, 1024, 256)
    freqs = np.fft.rfftfreq(1024, 1 / rate)
    total = power.sum() or 1e-20
    centroid = float((power.sum(axis=0) * freqs).sum() / total)
    high = float(power[:, freqs >= 5000].sum() / total)
    loud = power[power.sum(axis=1) > power.sum(axis=1).max() * 1e-3]
    flat = np.exp(np.mean(np.log(loud + 1e-20), axis=1)) / (np.mean(loud, axis=1) + 1e-20)
    f0, f0_hop = pitch_track(mono, rate) if kind in ("voice", "chime", "fx", "tap") else (np.array([]), 0.01)
    voiced = f0[~np.isnan(f0)]
    m = {
        "name": name, "kind": kind, "accompanies": what, "rate": rate,
        "channels": samples.shape[1], "seconds": round(length, 3),
        "onset_ms": round(onset * 1000, 1), "attack_ms": round(max(0.0, reach - onset) * 1000, 1),
        "end_db": round(db(float(last.mean()) / top) if top > 0 else -120, 1),
        "peak_db": round(db(peak), 2), "rms_db": round(db(math.sqrt(float(np.mean(samples ** 2)))), 2),
        "lufs": round(loudness_lufs(rate, samples), 1),
        "clipped": int(np.sum(np.abs(samples) >= 32767 / 32768)),
        "centroid_hz": round(centroid), "high_share_db": round(db(high ** 0.5) * 1, 1),
        "noisiness": round(float(np.median(flat)) if len(flat) else 0.0, 3),
        "voiced": round(len(voiced) / len(f0), 2) if len(f0) else 0.0,
    }
    if len(voiced) >= 3:
        semis = 12 * np.log2(voiced / np.median(voiced))
        m["pitch_hz"] = round(float(np.median(voiced)))
        m["pitch_spread_st"] = round(float(np.percentile(semis, 90) - np.percentile(semis, 10)), 1)
        m["pitch_glide_st"] = round(float(np.mean(semis[-3:]) - np.mean(semis[:3])), 1)
    if kind in ("loop", "music"):
        # The seam: the step from the last sample to the first against the steps the
        # sound takes anyway, and the loudness either side of it.
        steps = np.abs(np.diff(samples, axis=0)).max(axis=1)
        jump = float(np.abs(samples[0] - samples[-1]).max())
        m["seam_step"] = round(jump / (float(np.percentile(steps, 99.9)) or 1e-9), 2)
        near = int(0.05 * rate)
        m["seam_db"] = round(db(math.sqrt(float(np.mean(samples[-near:] ** 2))))
                             - db(math.sqrt(float(np.mean(samples[:near] ** 2)))), 1)
    m["_curves"] = {"env": env, "env_step": step, "f0": f0, "f0_hop": f0_hop,
                    "rate": rate, "mono": mono}
    return m


# ---- judging -----------------------------------------------------------------

def faults(m, median_lufs):
    """What does not fit what the sound accompanies, as short phrases."""
    out = []
    kind, s = m["kind"], m["seconds"]
    if m["clipped"] or m["peak_db"] > -0.5:
        out.append(f"peak {m['peak_db']} dBFS: too close to clipping")
    if abs(m["lufs"] - median_lufs) > 2 and kind != "music":
        out.append(f"loudness {m['lufs']} LUFS, {m['lufs'] - median_lufs:+.1f} dB from the rest")
    # A bell or a sparkle is meant to be bright: it may carry a little more up there.
    if m["high_share_db"] > (-10 if kind == "chime" else -12):
        out.append(f"harsh: {m['high_share_db']} dB of its energy above 5 kHz")
    if kind != "loop" and kind != "music" and m["end_db"] > -30:
        out.append(f"does not fade out: ends {m['end_db']} dB below its peak")
    if kind == "tap":
        if s > 0.35:
            out.append(f"a tap of {s} s is too long")
        if m["attack_ms"] > 15:
            out.append(f"a tap with a {m['attack_ms']} ms attack is not crisp")
    elif kind in ("chime", "fx"):
        if not 0.1 <= s <= 1.0:
            out.append(f"an effect of {s} s (0.1 to 1 s wanted)")
        if m["onset_ms"] > 40:
            out.append(f"starts {m['onset_ms']} ms late")
    elif kind == "voice":
        if s >= 2.0:
            out.append(f"a voice line of {s} s (under 2 s wanted)")
        if m["attack_ms"] < 15:
            out.append(f"a voice that starts with a {m['attack_ms']} ms attack sounds clipped")
        if m.get("pitch_spread_st", 0) < 3:
            out.append(f"flat, robotic pitch: spread {m.get('pitch_spread_st', 0)} semitones")
        if m.get("pitch_hz", 0) and m["pitch_hz"] < 240:
            out.append(f"a fairy speaking at {m['pitch_hz']} Hz is too low")
    elif kind in ("loop", "music"):
        if m["seam_step"] > 1.0:
            out.append(f"clicks at the seam: a step {m['seam_step']} times the largest within")
        if kind == "loop" and abs(m["seam_db"]) > 3:
            out.append(f"jumps {m['seam_db']} dB at the seam")
    if kind == "music" and m["centroid_hz"] > 2500:
        out.append(f"shrill music: centroid {m['centroid_hz']} Hz")
    return out


# ---- drawing -----------------------------------------------------------------

def font(size):
    try:
        return ImageFont.truetype(os.path.join(ROOT, "assets/fonts/Comfortaa-Bold.ttf"), size)
    except OSError:
        return ImageFont.load_default()


def palette(v):
    """0..1 -> night blue through violet and rose to lemon, so quiet is dark."""
    stops = np.array([[18, 12, 40], [75, 40, 130], [185, 80, 160], [255, 150, 120], [255, 240, 160]])
    pos = v * (len(stops) - 1)
    i = np.clip(pos.astype(int), 0, len(stops) - 2)
    t = (pos - i)[..., None]
    return (stops[i] * (1 - t) + stops[i + 1] * t).astype(np.uint8)


FMIN = 60.0


def freq_row(f, height, nyquist):
    """Rows on a logarithmic frequency axis from FMIN to the Nyquist frequency, so that
    the pitch of a voice and the sparkle of a bell both get room."""
    return int(round((height - 1) * (1 - math.log(f / FMIN) / math.log(nyquist / FMIN))))


def spectrogram_image(m, width, height, seconds_shown):
    c = m["_curves"]
    rate, mono = c["rate"], c["mono"]
    power, hop = spectrum_frames(mono, rate, 1024, 64)
    nyquist = rate / 2
    # Each row takes the bin of its frequency, interpolated between neighbours.
    rows = FMIN * (nyquist / FMIN) ** (1 - np.arange(height) / (height - 1))
    bins = rows / nyquist * (power.shape[1] - 1)
    low = np.clip(np.floor(bins).astype(int), 0, power.shape[1] - 2)
    t = bins - low
    level = 10 * np.log10(power[:, low] * (1 - t) + power[:, low + 1] * t + 1e-12).T
    level = np.clip((level - (level.max() - 80)) / 80, 0, 1)
    used = max(1, int(round(width * min(1.0, m["seconds"] / seconds_shown))))
    img = Image.new("RGB", (width, height), (10, 6, 24))
    body = Image.fromarray(palette(level)).resize((used, height), Image.BILINEAR)
    img.paste(body, (0, 0))
    draw = ImageDraw.Draw(img)
    for f in (100, 300, 1000, 3000, 10000):
        if f < nyquist:
            y = freq_row(f, height, nyquist)
            draw.line([(0, y), (width, y)], fill=(90, 90, 120))
    for i, hz in enumerate(c["f0"]):
        if not math.isnan(hz):
            x = int((i * c["f0_hop"] + 0.02) / seconds_shown * width)
            y = freq_row(hz, height, nyquist)
            draw.ellipse([x - 1, y - 1, x + 1, y + 1], fill=(127, 255, 200))
    return img


def loudness_image(m, width, height, seconds_shown):
    c = m["_curves"]
    img = Image.new("RGB", (width, height), (255, 246, 236))
    draw = ImageDraw.Draw(img)
    for dbline in (-12, -24, -36, -48):
        y = int(height * -dbline / 60)
        draw.line([(0, y), (width, y)], fill=(225, 210, 215))
    env = c["env"]
    pts = []
    for i, v in enumerate(env):
        x = (i + 0.5) * c["env_step"] / seconds_shown * width
        level = db(float(v)) if v > 0 else -120
        pts.append((x, min(height - 1, max(0, int(height * -level / 60)))))
    if len(pts) > 1:
        draw.line(pts, fill=KIND_COLOURS[m["kind"]], width=2)
    draw.line([(0, int(height * 18 / 60)), (width, int(height * 18 / 60))], fill=(107, 59, 122))
    return img


def contact_sheet(ms, path, columns=4):
    tile_w, spec_h, loud_h, label_h, pad = 420, 150, 60, 58, 14
    title = font(16)
    small = font(12)
    music = [m for m in ms if m["kind"] == "music"]
    rest = [m for m in ms if m["kind"] != "music"]
    rows = math.ceil(len(rest) / columns)
    sheet_w = columns * (tile_w + pad) + pad
    wide_h = label_h + spec_h + loud_h + pad
    tile_h = label_h + spec_h + loud_h + pad
    sheet = Image.new("RGB", (sheet_w, pad + 40 + len(music) * wide_h + rows * tile_h + pad),
                      (255, 246, 236))
    draw = ImageDraw.Draw(sheet)
    draw.text((pad, pad), "Every sound of the game: spectrogram (60 Hz to 11 kHz, lines at 100, 300 Hz, 1, 3, 10 kHz,"
              " green dots: pitch) over loudness (dBFS, plum line: -18)", font=title, fill=(107, 59, 122))

    def label(m, x, y):
        colour = KIND_COLOURS[m["kind"]]
        draw.rectangle([x, y + 4, x + 10, y + 18], fill=colour)
        draw.text((x + 16, y + 2), f"{m['name']}  ({m['kind']})", font=title, fill=(107, 59, 122))
        draw.text((x, y + 22), m["accompanies"], font=small, fill=(107, 59, 122))
        pitch = f"  pitch {m['pitch_hz']} Hz ±{m['pitch_spread_st']} st" if "pitch_hz" in m else ""
        draw.text((x, y + 38), f"{m['seconds']} s  attack {m['attack_ms']} ms  {m['lufs']} LUFS"
                  f"  peak {m['peak_db']}{pitch}", font=small, fill=(123, 92, 214))

    y = pad + 40
    for m in music:
        w = sheet_w - 2 * pad
        label(m, pad, y)
        sheet.paste(spectrogram_image(m, w, spec_h, m["seconds"]), (pad, y + label_h))
        sheet.paste(loudness_image(m, w, loud_h, m["seconds"]), (pad, y + label_h + spec_h))
        y += wide_h
    # Every short sound on one common 2 s time axis, so lengths compare at a glance.
    for i, m in enumerate(rest):
        x = pad + (i % columns) * (tile_w + pad)
        ty = y + (i // columns) * tile_h
        shown = max(2.0, m["seconds"])
        label(m, x, ty)
        sheet.paste(spectrogram_image(m, tile_w, spec_h, shown), (x, ty + label_h))
        sheet.paste(loudness_image(m, tile_w, loud_h, shown), (x, ty + label_h + spec_h))
    sheet.save(path)


# ---- the report ----------------------------------------------------------------

COLUMNS = [("name", "name"), ("kind", "kind"), ("seconds", "s"), ("onset_ms", "onset"),
           ("attack_ms", "attack"), ("end_db", "end"), ("peak_db", "peak"), ("rms_db", "rms"),
           ("lufs", "LUFS"), ("pitch_hz", "f0"), ("pitch_spread_st", "spread"),
           ("pitch_glide_st", "glide"), ("centroid_hz", "centroid"), ("high_share_db", ">5k"),
           ("noisiness", "noise"), ("seam_step", "seam"), ("seam_db", "seam_dB")]


def natural(name):
    head = name.rstrip("0123456789")
    return (head, int(name[len(head):] or 0))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--sounds", default=os.path.join(ROOT, "assets/sounds"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build/sounds"))
    ap.add_argument("--json", action="store_true", help="one JSON object per sound")
    ap.add_argument("--check", action="store_true", help="weigh each sound against its occasion")
    ap.add_argument("--loudness", metavar="FILE",
                    help="print only the integrated loudness (LUFS) of FILE and stop")
    ap.add_argument("names", nargs="*")
    args = ap.parse_args()
    if args.loudness:
        print(f"{loudness_lufs(*read_sound(args.loudness)):.2f}")
        return 0
    files = sorted((f for f in os.listdir(args.sounds) if f.endswith((".ogg", ".wav"))),
                   key=lambda f: natural(os.path.splitext(f)[0]))
    if args.names:
        files = [f for f in files if os.path.splitext(f)[0] in args.names]
    ms = [measure(os.path.splitext(f)[0], os.path.join(args.sounds, f)) for f in files]
    if not ms:
        raise SystemExit("no sounds found")
    os.makedirs(args.out, exist_ok=True)
    for m in ms:
        spectrogram_image(m, max(200, int(m["seconds"] * 400)) if m["kind"] != "music" else 2400,
                          256, m["seconds"]).save(os.path.join(args.out, m["name"] + ".png"))
    contact_sheet(ms, os.path.join(args.out, "contact-sheet.png"))

    median_lufs = float(np.median([m["lufs"] for m in ms]))
    failing = 0
    if args.json:
        for m in ms:
            public = {k: v for k, v in m.items() if not k.startswith("_")}
            public["faults"] = faults(m, median_lufs)
            print(json.dumps(public))
    else:
        rows = [[h for _, h in COLUMNS]]
        rows += [[str(m.get(k, "")) for k, _ in COLUMNS] for m in ms]
        widths = [max(len(r[i]) for r in rows) for i in range(len(COLUMNS))]
        for r in rows:
            print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
    if args.check:
        for m in ms:
            for fault in faults(m, median_lufs):
                failing += 1
                print(f"{m['name']}: {fault}", file=sys.stderr)
    print(f"median loudness {median_lufs:.1f} LUFS; spectrograms and contact sheet in {args.out}",
          file=sys.stderr)
    return 1 if failing else 0


if __name__ == "__main__":
    sys.exit(main())
