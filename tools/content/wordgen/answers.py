"""Chooses the answers of one language: level ladders, daily words and match words.

The pool of a length is the ranked candidates (commonness.py) without the words a reader
rejected (names, rare or foreign words, inflected forms the rules missed) and without the
offensive ones, followed by the common words a reader added that the frequency list lacks.
"""
import os
from dataclasses import dataclass

from . import commonness

WORDLISTS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "wordlists")

# The five-letter pool is cut at this many words, the other lengths at their own cap: past that
# the words get rare. Reading the lists decided both.
POOL_CAP = {4: 250, 5: 1000, 6: 250, 7: 250}
# A ladder needs this many good words, or the length shows as not available.
MIN_LADDER = 100
MIN_DAILY = 365
DAILY_SHARE = 0.4
# Levels are shuffled within blocks of this size: easy words first, but no strict ramp.
MIX_BLOCK = 12


def read_word_file(language, name):
    """Words of tools/content/wordlists/<Language>/<name>, separated by blanks; # starts a comment."""
    path = os.path.join(WORDLISTS, language, name)
    if not os.path.exists(path):
        return []
    words = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            words += line.split("#", 1)[0].split()
    return words


@dataclass
class Answers:
    levels: dict  # length -> ordered answers (level k is entry k - 1)
    daily: list
    match: list


def pool(language, ranked, length):
    """The answers of one length, most common first."""
    refused = set(read_word_file(language.name, "rejected.txt")) | set(read_word_file(language.name, "offensive.txt"))
    words = [w for w, _ in ranked if len(w) == length and w not in refused]
    words = words[:POOL_CAP[length]]
    added = [w for w in read_word_file(language.name, "added.txt") if len(w) == length]
    for word in added:
        if word not in language.accepted:
            raise SystemExit(f"{language.name}: added word '{word}' is not in the dictionary")
    taken = set(words)
    words += sorted((w for w in set(added) - taken - refused), key=commonness.stable_hash)
    return words


def gently_mixed(words):
    """Keeps the order from common to rare, shuffling within small blocks."""
    mixed = []
    for start in range(0, len(words), MIX_BLOCK):
        mixed += sorted(words[start:start + MIX_BLOCK], key=commonness.stable_hash)
    return mixed


def split_daily(words):
    """Every so often a word goes to the daily list, so both lists hold easy and harder words."""
    count = max(MIN_DAILY, round(len(words) * DAILY_SHARE))
    if len(words) < count + 500:
        raise SystemExit(f"only {len(words)} five-letter answers: too few for 500 levels and {count} daily words")
    chosen = {int((j + 0.5) * len(words) / count) for j in range(count)}
    daily = [w for i, w in enumerate(words) if i in chosen]
    levels = [w for i, w in enumerate(words) if i not in chosen]
    return levels, daily


def choose(language):
    ranked = commonness.ranked_candidates(language)
    levels = {}
    daily = []
    for length in range(4, 8):
        words = pool(language, ranked, length)
        if length == 5:
            words, daily = split_daily(words)
        if len(words) >= MIN_LADDER:
            levels[length] = gently_mixed(words)
    daily = sorted(daily, key=commonness.stable_hash)
    return Answers(levels, daily, sorted(levels[5], key=utf16_key))


def utf16_key(word):
    return word.encode("utf-16-be")
