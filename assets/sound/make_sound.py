"""Turns one source, a tune in ABC or an effect in Python, into the MP3 that the game plays."""

import argparse
import array
import math
import pathlib
import re
import runpy
import subprocess
import sys
import tempfile

from synth import RATE

# Samples travel as arrays of floats, left and right interleaved.
CHANNELS = 2
RAW = ["-t", "f32", "-r", RATE, "-c", CHANNELS]

# In decibels below full scale. Music is judged by its average and an effect by its loudest
# moment; the gap lets an effect be heard over the music without their sum clipping.
MUSIC_LOUDNESS = -25
JINGLE_LOUDNESS = -16
CEILING = -3

# A loop starts this many seconds before its first beat, so that the seam does not cut through
# the attack of the whole band.
LEAD_IN = 0.04

MP3_FRAME = 1152
# How much of a loop's other end the encoder hears on either side; its tag can count no more.
SEAM_CONTEXT = 2 * MP3_FRAME


def run(*command, stdin=b""):
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if done.returncode != 0:
        sys.exit(f"{command[0]} failed: {(done.stdout + done.stderr).decode(errors='replace')}")
    return done


def sox(samples, *effects):
    return array.array("f", run("sox", *RAW, "-", *RAW, "-", *effects, stdin=bytes(samples)).stdout)


def compile_tune(source, midi):
    """Writes the MIDI file and returns the tune's written length in samples per channel."""
    # A miscounted bar only earns a remark from abc2midi, but it would make the loop limp.
    remarks = run("abc2midi", source, "-o", midi).stdout.decode()
    if re.search("Error|Warning", remarks):
        sys.exit(f"{source}:\n{remarks}")

    events = run("mftext", midi).stdout.decode()
    ticks_per_beat = int(re.search(r"division=(\d+)", events)[1])
    tempos = set(re.findall(r"quarter-note=(\d+)", events))
    # Each track runs a few ticks over. The first is no voice: it only holds the tempo.
    ends = re.findall(r"Time=(\d+) +Meta event, end of track", events)[1:]
    beats = {round(int(end) / ticks_per_beat) for end in ends}
    if len(tempos) != 1 or len(beats) != 1:
        sys.exit(f"{source}: needs one tempo and voices of one length, not {sorted(beats)} beats")
    return round(beats.pop() * int(tempos.pop()) / 1e6 * RATE)


def perform(source, soundfont, scratch):
    """Returns the tune played once, with the room ringing on after it, and its written length."""
    midi, dry = scratch / "tune.mid", scratch / "tune.raw"
    length = compile_tune(source, midi)
    run("fluidsynth", "-niq", "--reverb=0", "--chorus=0", "-r", RATE, "-T", "raw", "-O", "float",
        "-F", dry, soundfont, midi)
    samples = array.array("f", dry.read_bytes())
    return sox(samples, "highpass", 35, "pad", 0, 2, "reverb", 40, 60, 70, 80, 12, -4), length


def wrapped(samples, length):
    """Lays whatever rings past the last bar over the first, where it will sound when looping."""
    loop = samples[:length * CHANNELS]
    for i, sample in enumerate(samples[len(loop):]):
        loop[i % len(loop)] += sample
    return loop


def trimmed(samples):
    """Fades an effect out where it has sunk to a three-hundredth of its peak."""
    return sox(samples, "gain", "-n", -6, "reverse", "silence", 1, "1s", "-56d", "fade", 0.05,
               "reverse")


def levelled(samples, statistic, loudness):
    """Sets one of sox's statistics to `loudness`, hearing as an ear does: less bass, more treble."""
    report = run("sox", *RAW, "-", "-n", "gain", -6, "highpass", 60, "treble", 4, 1700, "stats",
                 stdin=bytes(samples)).stderr.decode()
    gain = loudness - (float(re.search(statistic + r" +(\S+)", report)[1]) + 6)
    peak = 20 * math.log10(max(max(samples), -min(samples))) + gain
    if peak > CEILING:
        sys.exit(f"the sound would peak at {peak:.1f} dB, above {CEILING}: soften its loudest hit")
    return sox(samples, "gain", gain)


def encoded(samples, scratch):
    wav, mp3 = scratch / "sound.wav", scratch / "sound.mp3"
    run("sox", "--no-dither", *RAW, "-", "-b", 16, wav, stdin=bytes(samples))
    # lame writes the tag that tells a decoder which samples are padding only to a real file.
    run("lame", "--quiet", "--noreplaygain", "-V", 4, wav, mp3)
    return bytearray(mp3.read_bytes())


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc


def encoded_loop(loop, scratch):
    """An MP3 whose last sample leads into its first.

    An encoder takes the world beyond both ends for silence and smears that edge into a click.
    So it is given a little of the loop's other end on each side, and its tag is then amended to
    call those samples padding, which the decoder drops.
    """
    context = SEAM_CONTEXT * CHANNELS
    mp3 = encoded(loop[-context:] + loop + loop[:context], scratch)
    tag = mp3.index(b"LAME")
    gaps, checksum = slice(tag + 21, tag + 24), slice(tag + 34, tag + 36)
    # Twelve bits each: the samples to drop at the start, and at the end.
    before, behind = divmod(int.from_bytes(mp3[gaps], "big"), 1 << 12)
    mp3[gaps] = ((before + SEAM_CONTEXT) << 12 | behind + SEAM_CONTEXT).to_bytes(3, "big")
    mp3[checksum] = crc16(mp3[:checksum.start]).to_bytes(2, "big")
    return mp3


def make_music(source, soundfont, scratch):
    samples, written = perform(source, soundfont, scratch)
    # In a loop of whole frames the encoder meets the seam the same way at both ends, so its
    # rounding errors join up too. The stretch is under a hundredth of a semitone.
    length = round(written / MP3_FRAME) * MP3_FRAME
    samples = sox(samples, "speed", written / length, "rate", RATE)
    # Tames the peaks where several instruments strike together, to leave room for the effects.
    samples = sox(samples, "gain", "-n", -1, "compand", "0,0.1", "3:-70,-70,-10,-10,0,-7", 0, -90,
                  0.002, "pad", LEAD_IN)
    loop = wrapped(samples, length)
    return encoded_loop(levelled(loop, "RMS lev dB", MUSIC_LOUDNESS), scratch)


def make_effect(source, soundfont, scratch):
    if source.suffix == ".abc":
        samples, loudness = perform(source, soundfont, scratch)[0], JINGLE_LOUDNESS
    else:
        recipe = runpy.run_path(str(source))
        # Halved, because sox clips whatever it is handed above full scale.
        samples = array.array("f", (s / 2 for s in recipe["render"]() for _ in range(CHANNELS)))
        loudness = recipe["LOUDNESS"]
    return encoded(levelled(trimmed(samples), "RMS Pk dB", loudness), scratch)


def main():
    makers = {"music": make_music, "effects": make_effect}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=pathlib.Path, help="a file in music/ or effects/")
    parser.add_argument("soundfont", type=pathlib.Path)
    parser.add_argument("output", type=pathlib.Path)
    arguments = parser.parse_args()
    make = makers[arguments.source.resolve().parent.name]
    with tempfile.TemporaryDirectory() as scratch:
        mp3 = make(arguments.source, arguments.soundfont, pathlib.Path(scratch))
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_bytes(mp3)


if __name__ == "__main__":
    main()
