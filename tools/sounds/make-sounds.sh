#!/usr/bin/env bash
# Makes the program's sounds in ui/resources/sounds:
#   MOVE.wav                      the click of a stone on a wooden board (22050 Hz, mono, 16-bit)
#   SUCCESS_0n.wav, FAILURE_0n.wav short spoken Mandarin praise and encouragement (11025 Hz)
# Needs espeak-ng (Mandarin voice) and sox. sox runs in repeatable mode (-R), so the noise in
# the click and the dither are the same on every run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$root/ui/resources/sounds"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

sx() { sox -R -V1 "$@"; }

# --- MOVE ---------------------------------------------------------------------------------
# A stone landing on wood: a hard, very short contact noise that excites the board's
# resonances. Each resonance is a narrow band-pass ringing after a noise burst; the higher
# ones die faster, the low body knock gives weight. Everything is gone within 0.1 s.
rate=22050
sx -n -r $rate -c 1 -b 16 "$work/burst.wav" synth 0.002 whitenoise fade h 0.0003 0.002 0.0015 pad 0 0.13
sx "$work/burst.wav" "$work/tock.wav" bandpass 1650 45q norm -6
sx "$work/burst.wav" "$work/ping.wav" bandpass 3150 40q norm -11
sx "$work/burst.wav" "$work/body.wav" bandpass 480 18q norm -9
sx "$work/burst.wav" "$work/snap.wav" highpass 2000 norm -5
sx -m "$work/tock.wav" "$work/ping.wav" "$work/body.wav" "$work/snap.wav" "$work/mix.wav"
# The tail is cut at 120 ms with a fade; the high-pass takes out any DC offset.
sx "$work/mix.wav" -r $rate -c 1 -b 16 "$out/MOVE.wav" \
  highpass 80 trim 0 0.12 fade l 0.0003 0.12 0.07 norm -1

# --- Spoken results -----------------------------------------------------------------------
# espeak-ng's Mandarin voice is given the words in pinyin with tone numbers: its hanzi reader
# falls back to English letters in the Debian 12 version, and pinyin lets us write the tone
# changes of everyday speech (不 before a fourth tone, 一 in 一次, the neutral 了 and 系).
# A female variant at a raised pitch sounds kinder to children. The speech is trimmed of
# silence at both ends, resampled to 11025 Hz, normalised, and faded in and out over a few
# milliseconds so that starting or cutting it off never clicks.
say() {
  local name="$1" pinyin="$2"
  espeak-ng -v cmn-latn-pinyin+f2 -s 145 -p 60 -a 160 -w "$work/$name-raw.wav" "$pinyin"
  sx "$work/$name-raw.wav" -r 11025 -c 1 -b 16 "$work/$name-trim.wav" \
    highpass 70 silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
  # A second pass, as the fade needs the trimmed length.
  sx "$work/$name-trim.wav" "$out/$name.wav" pad 0.02 0.03 norm -1 fade q 0.03 0 0.05
}

say SUCCESS_01 "da2 dui4 le5!"                         # 答对了！
say SUCCESS_02 "zhen1 bang4!"                          # 真棒！
say SUCCESS_03 "tai4 hao3 le5!"                        # 太好了！
say FAILURE_01 "bu2 dui4 o2."                          # 不对哦。
say FAILURE_02 "zai4 xiang3 yi5 xiang3."               # 再想一想。
say FAILURE_03 "mei2 guan1 xi5, zai4 shi4 yi2 ci4."    # 没关系，再试一次。

for f in "$out"/*.wav; do
  printf '%-14s %s\n' "$(basename "$f")" "$(soxi -r "$f") Hz, $(soxi -c "$f") ch, $(soxi -b "$f") bit, $(soxi -D "$f") s"
done
