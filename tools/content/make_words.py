#!/usr/bin/env python3
"""Writes the word content of the game: accepted guesses, level ladders, daily and match words.

    tools/content/make_words.py [Language ...]

Needs the Debian dictionaries (wamerican-huge, wamerican, wamerican-small, scowl, wngerman, wspanish,
hunspell-en-us, hunspell-de-de, hunspell-es, hunspell-tr) and the frequency lists
(cd tools/content && npm ci). Running it again gives the same files.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wordgen import answers, languages, spellings  # noqa: E402

CONTENT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "content")


def write_lines(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.writelines(line + "\n" for line in lines)


def accepted_words(language, chosen, length):
    """Every dictionary word of the length, and every answer, sorted by UTF-16 code unit."""
    words = {w for w in language.accepted if len(w) == length}
    words |= set(chosen.levels.get(length, []))
    if length == 5:
        words |= set(chosen.daily) | set(chosen.match)
    return sorted(words, key=answers.utf16_key)


def build(name):
    language = languages.load(name)
    # Clipped words and abbreviations the dictionary spells like ordinary words.
    language.accepted -= {language.lower(w) for w in answers.read_word_file(name, "clipped.txt")}
    chosen = answers.choose(language)
    for length in range(4, 8):
        write_lines(os.path.join(CONTENT, "words", name, f"{length}.txt"), accepted_words(language, chosen, length))
        ladder = os.path.join(CONTENT, "levels", name, f"{length}.txt")
        if length in chosen.levels:
            write_lines(ladder, chosen.levels[length])
        elif os.path.exists(ladder):
            os.remove(ladder)
    write_lines(os.path.join(CONTENT, "daily", f"{name}.txt"), chosen.daily)
    write_lines(os.path.join(CONTENT, "match", f"{name}.txt"), chosen.match)
    every_answer = {w for words in chosen.levels.values() for w in words} | set(chosen.daily) | set(chosen.match)
    written = spellings.written_forms(language, every_answer)
    written_file = os.path.join(CONTENT, "written", f"{name}.txt")
    if written:
        write_lines(written_file, [f"{a} {written[a]}" for a in sorted(written, key=answers.utf16_key)])
    elif os.path.exists(written_file):
        os.remove(written_file)
    counts = ", ".join(f"{n}: {len(chosen.levels.get(n, []))}" for n in range(4, 8))
    print(f"{name}: levels {counts}; daily {len(chosen.daily)}; match {len(chosen.match)}")
    for reason, by_length in chosen.removed.items():
        print(f"  left out, {reason}: " + ", ".join(f"{n}: {by_length.get(n, 0)}" for n in range(4, 8)))


def main():
    for name in sys.argv[1:] or ["English", "Turkish", "German", "Spanish"]:
        build(name)


if __name__ == "__main__":
    main()
