"""The answers as the language writes them. Spanish answers are typed without accents (the
keyboard folds á to a), but a player who lost is shown the word as written: CAMIÓN, ÁCIDO.

Answers are base forms, so their written form is the spelling of a dictionary lemma that folds
to them: the plain spelling where that is a lemma too (papa, solo, cesar beside papá, sólo,
césar), else the accented lemma the frequency list meets most often (envío, not the verb form
envió). An answer no lemma spells takes the most frequent of the dictionary's forms.
"""
import re

from . import languages

# Spanish writes ü only in güe and güi (pingüino); the lemma list holds a few misspellings (segün).
MISPLACED_DIAERESIS = re.compile("ü(?<!gü)|ü(?![ei])")


def written_forms(language, answers):
    """answer -> its written spelling, for the answers written otherwise than typed."""
    if language.name != "Spanish":
        return {}
    rank = {}
    for i, word in enumerate(language.ranked_frequent_words()):
        rank.setdefault(word, i)
    lemmas, forms = {}, {}
    for word in language.base_forms:
        if not MISPLACED_DIAERESIS.search(word):
            lemmas.setdefault(language.lower(word), set()).add(word)
    dictionary = language.hunspell
    for stem in dictionary.stems:
        if languages.starts_lower(stem.word):
            for form in dictionary.forms(stem):
                forms.setdefault(language.lower(form.lower()), set()).add(form.lower())
    written = {}
    for answer in answers:
        options = lemmas.get(answer) or forms.get(answer) or {answer}
        best = answer if answer in options else min(options, key=lambda w: (rank.get(w, float("inf")), w))
        if best != answer:
            written[answer] = best
    return written
