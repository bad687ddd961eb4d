"""Reads a Hunspell dictionary (.aff and .dic) and expands its stems into word forms.

Only what the word lists need: prefix and suffix rules with their strip text and condition,
prefixes and suffixes combined where both allow it. Continuation classes on affixes
(suffixes of suffixes) are not followed, so the result holds every stem and every form
one rule away from it.
"""
import re
from dataclasses import dataclass, field


@dataclass
class Affix:
    strip: str
    add: str
    condition: re.Pattern


@dataclass
class AffixClass:
    kind: str  # "PFX" or "SFX"
    cross_product: bool
    rules: list = field(default_factory=list)


@dataclass
class Stem:
    word: str
    flags: list


def _condition(text, kind):
    if text == ".":
        text = ""
    return re.compile(("^" + text) if kind == "PFX" else (text + "$"))


def _split_flags(text, flag_mode):
    if not text:
        return []
    if flag_mode == "num":
        return [f for f in text.split(",") if f]
    if flag_mode == "long":
        return [text[i:i + 2] for i in range(0, len(text), 2)]
    return list(text)  # one character per flag ("UTF-8" or the default)


class Dictionary:
    def __init__(self, aff_path, dic_path):
        self.flag_mode = "char"
        self.affixes = {}
        self.special_flags = set()  # flags that mark stems which are no words by themselves
        self._read_aff(aff_path)
        self.stems = self._read_dic(dic_path)

    def _read_aff(self, path):
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = [line.split("#", 1)[0].split() if not line.startswith("#") else [] for line in f]
        for parts in lines:
            if not parts:
                continue
            if parts[0] == "FLAG" and len(parts) > 1:
                self.flag_mode = {"num": "num", "long": "long"}.get(parts[1], "char")
            elif parts[0] in ("NEEDAFFIX", "ONLYINCOMPOUND", "FORBIDDENWORD") and len(parts) > 1:
                self.special_flags.add(parts[1])
            elif parts[0] in ("PFX", "SFX") and len(parts) == 4 and parts[2] in ("Y", "N"):
                self.affixes[parts[1]] = AffixClass(parts[0], parts[2] == "Y")
            elif parts[0] in ("PFX", "SFX") and len(parts) >= 5 and parts[1] in self.affixes:
                strip = "" if parts[2] == "0" else parts[2]
                add = parts[3].split("/", 1)[0]
                add = "" if add == "0" else add
                self.affixes[parts[1]].rules.append(Affix(strip, add, _condition(parts[4], parts[0])))

    def _read_dic(self, path):
        stems = []
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f):
                line = line.strip()
                if not line or line.startswith("\t") or (number == 0 and line.isdigit()):
                    continue
                entry = line.split()[0]
                word, _, flags = entry.partition("/")
                stems.append(Stem(word, _split_flags(flags, self.flag_mode)))
        return stems

    def _apply(self, word, affix_class):
        for rule in affix_class.rules:
            if not rule.condition.search(word):
                continue
            if affix_class.kind == "SFX":
                if rule.strip and not word.endswith(rule.strip):
                    continue
                yield word[:len(word) - len(rule.strip)] + rule.add
            else:
                if rule.strip and not word.startswith(rule.strip):
                    continue
                yield rule.add + word[len(rule.strip):]

    def forms(self, stem):
        """The stem itself (unless it needs an affix) and every form one rule away."""
        if not self.special_flags.intersection(stem.flags):
            yield stem.word
        classes = [self.affixes[f] for f in stem.flags if f in self.affixes]
        suffixes = [c for c in classes if c.kind == "SFX"]
        prefixes = [c for c in classes if c.kind == "PFX"]
        for sfx in suffixes:
            for with_suffix in self._apply(stem.word, sfx):
                yield with_suffix
                if sfx.cross_product:
                    for pfx in prefixes:
                        if pfx.cross_product:
                            yield from self._apply(with_suffix, pfx)
        for pfx in prefixes:
            yield from self._apply(stem.word, pfx)

    def all_forms(self):
        for stem in self.stems:
            yield from self.forms(stem)
