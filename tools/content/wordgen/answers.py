"""Chooses the answers of one language: level ladders, daily words and match words.

The pool of a length is the ranked candidates (commonness.py) without the words a reader
rejected (names, rare or foreign words, inflected forms the rules missed) and without the
blocked ones (offensive.txt: vulgar, hurtful and drug words, by exact word or by stem),
with the common words a reader added that the frequency list lacks spread through it.
The five-letter pool is dealt out to three lists that never share a word: the ladder, the
daily words and the words of online matches. The ladders and the daily words are published
(a player's progress is a level number, the daily calendar a day index): the words a reader
picks for matches (match.txt) join the match words only, after the dealing, so that growing
the match list never moves a level or a daily word. For the same reason an answer found unfit
after it was published keeps its place while the lists are dealt, and the word a reader chose
for it (retired.txt) takes that place afterwards.
"""
import os
from dataclasses import dataclass, field

from . import commonness

WORDLISTS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "wordlists")

# Each pool is cut at this many words: past that the words get rare. Reading the lists decided it.
POOL_CAP = {4: 300, 5: 1800, 6: 300, 7: 300}
# A ladder needs this many good words, or the length shows as not available.
MIN_LADDER = 100
# The five-letter ladder unlocks the seven-letter one at level 500.
FIVE_LETTER_LEVELS = 500
# Two years of daily words, a leap day included, before the first repeat.
DAILY_WORDS = 731
MIN_MATCH = 1
# Levels are shuffled within blocks of this size: easy words first, but no strict ramp.
MIX_BLOCK = 12
# Added words join the pool after this share of it, so the first levels stay the most common.
ADDED_START = 0.1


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


class BlockList:
    """offensive.txt: a word ending in * blocks every word that begins with it (wichs* blocks
    wichser and wichsen), any other blocks itself."""

    def __init__(self, language):
        entries = [language.lower(w) for w in read_word_file(language.name, "offensive.txt")]
        self.stems = tuple(sorted(w[:-1] for w in entries if w.endswith("*")))
        self.words = {w for w in entries if not w.endswith("*")}

    def blocks(self, word):
        return word in self.words or word.startswith(self.stems)


def read_retired(language):
    """retired.txt: published answers that may be answers no longer, each followed by the word
    that takes its place at the same level or day; a match word, which holds no place, is
    followed by "-". Why each one goes is written in rejected.txt or offensive.txt."""
    words = [language.lower(w) for w in read_word_file(language.name, "retired.txt")]
    if len(words) % 2:
        raise SystemExit(f"{language.name}: retired.txt holds a word without its replacement")
    retired = {}
    for old, new in zip(words[::2], words[1::2]):
        if old in retired:
            raise SystemExit(f"{language.name}: retired.txt retires '{old}' twice")
        retired[old] = None if new == "-" else new
    return retired


@dataclass
class Answers:
    levels: dict  # length -> ordered answers (level k is entry k - 1)
    daily: list
    match: list
    removed: dict = field(default_factory=dict)  # reason -> length -> count


def spread(ranked, added):
    """The ranked words with the added ones spread evenly from ADDED_START of the way on."""
    start = int(len(ranked) * ADDED_START)
    out, rest = ranked[:start], ranked[start:]
    cut = 0
    for j, word in enumerate(added):
        end = (j + 1) * len(rest) // (len(added) + 1)
        out += rest[cut:end] + [word]
        cut = end
    return out + rest[cut:]


def reader_words(language, name, length, rejected, blocked, retired=()):
    """The words of a reader's list of the given length, each checked: an accepted guess,
    neither rejected nor blocked."""
    words = []
    for word in read_word_file(language.name, name):
        word = language.lower(word)
        if len(word) != length or word in words:
            continue
        if word in retired:  # published before it was found unfit: it keeps its place
            words.append(word)
            continue
        if word not in language.accepted:
            raise SystemExit(f"{language.name}: {name} word '{word}' is not an accepted guess")
        if word in rejected or blocked.blocks(word):
            raise SystemExit(f"{language.name}: {name} word '{word}' is also rejected or blocked")
        words.append(word)
    return words


def pool(language, ranked, length, removed, retired):
    """The answers of one length, most common first; counts what was left out in `removed`.
    A retired word stays at its place, as it was when the lists were published."""
    rejected = {language.lower(w) for w in read_word_file(language.name, "rejected.txt")}
    blocked = BlockList(language)

    def count(reason):
        removed.setdefault(reason, {}).setdefault(length, 0)
        removed[reason][length] += 1

    words = []
    for w, _ in ranked:
        if len(w) != length:
            continue
        if w in retired:
            words.append(w)
        elif blocked.blocks(w):
            count("blocked")
        elif w in rejected:
            count("rejected by the reader")
        elif w not in language.accepted:
            count("not an accepted guess")
        else:
            words.append(w)
    words = words[:POOL_CAP[length]]
    taken = set(words)
    added = [w for w in reader_words(language, "added.txt", length, rejected, blocked, retired) if w not in taken]
    return spread(words, sorted(added, key=commonness.stable_hash))


def reader_match_words(language, published):
    """The reader's match words that no ladder or daily word already is."""
    rejected = {language.lower(w) for w in read_word_file(language.name, "rejected.txt")}
    words = reader_words(language, "match.txt", 5, rejected, BlockList(language))
    return [w for w in words if w not in published]


def gently_mixed(words):
    """Keeps the order from common to rare, shuffling within small blocks."""
    mixed = []
    for start in range(0, len(words), MIX_BLOCK):
        mixed += sorted(words[start:start + MIX_BLOCK], key=commonness.stable_hash)
    return mixed


def deal(words, quotas):
    """Deals the words in order to lists of the given sizes, each taking its share of every
    stretch, so that every list holds easy and harder words."""
    lists = [[] for _ in quotas]
    for word in words[:sum(quotas)]:
        k = min((i for i in range(len(quotas)) if len(lists[i]) < quotas[i]),
                key=lambda i: ((len(lists[i]) + 0.5) / quotas[i], i))
        lists[k].append(word)
    return lists


def split_five_letters(name, words):
    match_size = len(words) - FIVE_LETTER_LEVELS - DAILY_WORDS
    if match_size < MIN_MATCH:
        raise SystemExit(f"{name}: only {len(words)} five-letter answers: too few for {FIVE_LETTER_LEVELS} levels, "
                         f"{DAILY_WORDS} daily words and {MIN_MATCH} match words")
    return deal(words, [FIVE_LETTER_LEVELS, DAILY_WORDS, match_size])


def replace_retired(language, levels, daily, match, retired):
    """Puts each retired word's replacement at its place in the ladders and the daily words, and
    takes retired and replacing words out of the match words. A replacement is checked like a
    reader's added word and must not be an answer of its length already."""
    rejected = {language.lower(w) for w in read_word_file(language.name, "rejected.txt")}
    blocked = BlockList(language)
    published = [levels[n] for n in sorted(levels)] + [daily]
    answers = {w for words in published + [match] for w in words}
    for old, new in retired.items():
        if old not in answers:
            raise SystemExit(f"{language.name}: retired word '{old}' is no answer")
        if new is None:
            if old not in match:
                raise SystemExit(f"{language.name}: retired word '{old}' holds a place and needs a replacement")
            continue
        if len(new) != len(old) or new not in language.accepted:
            raise SystemExit(f"{language.name}: '{new}' cannot replace '{old}': not an accepted guess of its length")
        if new in rejected or blocked.blocks(new) or new in retired:
            raise SystemExit(f"{language.name}: '{new}' cannot replace '{old}': it is rejected, blocked or retired")
        if new in answers - set(match) or list(retired.values()).count(new) > 1:
            raise SystemExit(f"{language.name}: '{new}' cannot replace '{old}': it is an answer already")
    for words in published:
        words[:] = [retired.get(w) or w for w in words]
    replacing = set(retired.values())
    match[:] = [w for w in match if w not in retired and w not in replacing]


def choose(language):
    kept = set(read_word_file(language.name, "kept.txt"))
    derived = {}
    ranked = commonness.ranked_candidates(language, kept, derived)
    removed = {"a form of a more common word": {}}
    for form in derived:
        removed["a form of a more common word"].setdefault(len(form), 0)
        removed["a form of a more common word"][len(form)] += 1
    retired = read_retired(language)
    levels, daily, match = {}, [], []
    for length in range(4, 8):
        words = pool(language, ranked, length, removed, retired)
        if length == 5:
            words, daily, match = split_five_letters(language.name, words)
        if len(words) >= MIN_LADDER:
            levels[length] = gently_mixed(words)
    daily = sorted(daily, key=commonness.stable_hash)
    match += reader_match_words(language, set(levels.get(5, [])) | set(daily) | set(match))
    replace_retired(language, levels, daily, match, retired)
    return Answers(levels, daily, sorted(match, key=utf16_key), removed)


def utf16_key(word):
    return word.encode("utf-16-be")
