"""Ranks the common words of a language that may serve as answers.

A word's rank is its place in the frequency list. A base form missing from the list may
still be common through its inflected forms (a noun through its plural, a verb through its
conjugations): it then takes the best rank of those forms, pushed back a little so that words
frequent in their own right come first. Inflected forms themselves (plurals, conjugations,
declined adjectives) never become answers where their base form is a word.
"""
import hashlib

from . import languages

# Forms reach their base form's rank pushed back by this factor and offset.
FORM_RANK_FACTOR = 1.5
FORM_RANK_OFFSET = 500


def _english_inflection(word, known):
    """Plural, third person, past tense or -ing form of a known shorter word."""
    if word.endswith("ss") or word.endswith("us") or word.endswith("is"):
        return False
    bases = []
    if word.endswith("s"):
        bases += [word[:-1]]
        if word.endswith("es"):
            bases += [word[:-2]]
        if word.endswith("ies"):
            bases += [word[:-3] + "y"]
    if word.endswith("ed"):
        bases += [word[:-1], word[:-2]]
        if word.endswith("ied"):
            bases += [word[:-3] + "y"]
        if len(word) > 4 and word[-3] == word[-4]:
            bases += [word[:-3]]
    if word.endswith("ing"):
        bases += [word[:-3], word[:-3] + "e"]
    return any(b in known for b in bases if len(b) >= 2)


GERMAN_DECLENSION = ("e", "en", "er", "es", "em", "n", "s")
GERMAN_CONJUGATION = ("t", "st", "te", "est", "et")


def _german_inflection(word, known, nouns):
    """A declined or conjugated form: a shorter known word plus an ending, or a verb form
    beside its infinitive (hoffe, bleib beside hoffen, bleiben). An infinitive whose stem
    conjugates (gehen beside geht) is a base form."""
    if word.endswith("en") and (word[:-2] + "t" in known or word[:-2] + "st" in known):
        return False
    for ending in GERMAN_DECLENSION:
        if word.endswith(ending) and word[:-len(ending)] in known:
            return True
    for ending in GERMAN_CONJUGATION:
        stem = word[:-len(ending)]
        if word.endswith(ending) and (stem + "en" in known or stem + "n" in known):
            return True
    if word not in nouns:
        if word.endswith("e") and word + "n" in known and word[:-1] + "t" in known:
            return True
        if word + "en" in known and word + "t" in known:
            return True
    return False


def _german_ranks(language, ranked):
    """Words of the list that are no inflections, and nouns whose plural is listed."""
    known = set(ranked)
    nouns = language.nouns
    ranks = {}
    for i, word in enumerate(ranked):
        if word in language.accepted and not _german_inflection(word, known, nouns):
            ranks.setdefault(word, i)
    # Nouns common through their plural (Katzen for Katze).
    for i, word in enumerate(ranked):
        for ending in ("n", "en", "e", "er", "s"):
            base = word[:-len(ending)]
            if (word.endswith(ending) and base in nouns and base in language.accepted
                    and not _german_inflection(base, known, nouns)):
                ranks.setdefault(base, int(i * FORM_RANK_FACTOR) + FORM_RANK_OFFSET)
    return ranks


# Case, possessive, plural and verb endings in their vowel-harmony forms.
TURKISH_ENDINGS = set("""
a e ya ye ı i u ü yı yi yu yü da de ta te dan den tan ten nın nin nun nün ın in un ün
m ım im um üm n sı si su sü lar ler dı di du dü tı ti tu tü mış miş muş müş ıp ip up üp yıp yip
yor ıyor iyor uyor üyor an en yan yen ar er ır ir ur ür sın sin sun sün ken ca ce ça çe la le
ma me mak mek dık dik duk dük tık tik tuk tük yım yim yız yiz ız iz uz üz
""".split())
# A stem ending in k, ç, p or t softens before a vowel (köpek, köpeği).
TURKISH_SOFTENED = {"ğ": "k", "g": "k", "c": "ç", "b": "p", "d": "t"}


def _turkish_ranks(language, ranked):
    """Listed words that are dictionary stems and not a more frequent listed word with an
    ending (adama is adam + a, köpeği is köpek + i; kadın stays beside the rarer kadı).
    Infinitives (etmek) stay. The stems of the Turkish dictionary are cut where suffixes
    join, so only listed words are taken."""
    rank_of = {}
    for i, word in enumerate(ranked):
        rank_of.setdefault(word, i)

    def inflected(word, i):
        if word.endswith("mak") or word.endswith("mek"):
            return False
        for k in range(3, len(word)):
            stem, ending = word[:k], word[k:]
            if ending not in TURKISH_ENDINGS:
                continue
            stems = [stem] + ([stem[:-1] + TURKISH_SOFTENED[stem[-1]]] if stem[-1] in TURKISH_SOFTENED else [])
            for base in stems:
                if base in rank_of and rank_of[base] < i:
                    return True
        return False

    return {word: i for word, i in rank_of.items()
            if word in language.accepted and word in language.base_forms and not inflected(word, i)}


def _english_ranks(language, ranked):
    """Listed words that are no inflections and belong to the common-word dictionary; then the
    base words of the smallest dictionary that the list lacks, after every listed word."""
    known = set(ranked) | language.base_forms
    ranks = {}
    for i, word in enumerate(ranked):
        if word in language.very_common and not _english_inflection(word, known):
            ranks.setdefault(word, i)
    unranked = sorted(w for w in language.very_common - ranks.keys() if not _english_inflection(w, known))
    for word in sorted(unranked, key=stable_hash):
        ranks[word] = len(ranked) + len(ranks)
    return ranks


def stable_hash(word):
    """An order that looks random but is the same on every run and machine."""
    return hashlib.sha256(word.encode("utf-8")).hexdigest()


def _spanish_ranks(language, ranked):
    """Best frequency rank among the forms of every lemma of the Hunspell dictionary, counted
    on the words as written. A plain spelling whose accented twin is more frequent (sera
    beside será) is mostly that twin typed without its accent and counts for nothing; so does
    a form that more than one lemma makes, or that is a word of its own (eran of ser and of
    erar, papa beside papar)."""
    dictionary = language.hunspell
    lemma_set = language.base_forms
    rank_of = {}
    best_of_fold = {}
    for i, word in enumerate(ranked):
        rank_of.setdefault(word, i)
        best_of_fold.setdefault(languages.fold_spanish(word), word)
    rank_of = {w: i for w, i in rank_of.items() if best_of_fold[languages.fold_spanish(w)] == w}
    makers = {}
    for stem in dictionary.stems:
        for form in dictionary.forms(stem):
            makers.setdefault(form.lower(), set()).add(stem.word.lower())
    ranks = {}
    for stem in dictionary.stems:
        lemma = stem.word.lower()
        if not stem.word[:1].islower() or lemma not in lemma_set:
            continue
        best = rank_of.get(lemma)
        for form in dictionary.forms(stem):
            form = form.lower()
            if form == lemma or form in lemma_set or len(makers.get(form, ())) > 1:
                continue
            r = rank_of.get(form)
            if r is not None:
                pushed = int(r * FORM_RANK_FACTOR) + FORM_RANK_OFFSET
                best = pushed if best is None else min(best, pushed)
        if best is not None:
            ranks[lemma] = min(best, ranks.get(lemma, best))
    return ranks


def derived_from_more_common(language, word, rank, ranks, raw_rank):
    """The more common word whose affix rules make `word`, if there is one: dinge from ding,
    mala from malo, ederse from eder. A German noun in the nominative singular is a base form
    unless it is an adjective with an ending (bunte from bunt)."""
    for stem in sorted(language.derived_from.get(word, ())):
        if stem == word:
            continue
        if language.noun_lemmas is not None and word in language.noun_lemmas and stem != word[:-1]:
            continue
        other = min(ranks.get(stem, INFINITE_RANK), raw_rank.get(stem, INFINITE_RANK))
        if other < rank:
            return stem
    return None


INFINITE_RANK = float("inf")


def ranked_candidates(language, kept=frozenset(), removed=None):
    """(word, rank) of every possible answer of the language, best rank first, in the game's
    casing. Words made by affix rules from a more common word are left out unless a reader
    kept them (`kept`, as written); `removed` collects them as form -> base word."""
    ranked = language.ranked_frequent_words()
    if language.name == "Spanish":
        ranks = _spanish_ranks(language, ranked)
    elif language.name == "Turkish":
        ranks = _turkish_ranks(language, ranked)
    elif language.name == "German":
        ranks = _german_ranks(language, ranked)
    else:
        ranks = _english_ranks(language, ranked)
    raw_rank = {}
    for i, word in enumerate(ranked):
        raw_rank.setdefault(word, i)
    best = {}
    for word, rank in ranks.items():
        if word not in kept:
            base = derived_from_more_common(language, word, rank, ranks, raw_rank)
            if base is not None:
                if removed is not None:
                    removed[language.lower(word)] = language.lower(base)
                continue
        word = language.lower(word)
        if language.is_typable(word) and word not in language.capitalised:
            best[word] = min(rank, best.get(word, rank))
    return sorted(best.items(), key=lambda wr: (wr[1], wr[0]))
