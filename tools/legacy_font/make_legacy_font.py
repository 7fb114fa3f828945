#!/usr/bin/python3
"""Builds the program's legacy-layout Devanagari fonts from Noto Sans Devanagari.

The program's Nepali texts are Windows-1252 characters that a legacy font draws as Devanagari,
typed in visual order. This script derives a Regular and a Bold font that draw those characters
the way the base font draws the equivalent Unicode text:

- every character of layout.tsv (its Windows-1252 code point and, for 0x80-0x9F, the raw byte
  value) is mapped to the base font's glyph for what it draws; a key that draws several glyphs
  (a conjunct without a ligature of its own) is a placeholder expanded by a multiple substitution;
- ligatures: the key combinations of combinations.tsv, rakar with each consonant, half form +
  aa stem to the full letter, vowel signs with reph or anusvara as the base font combines them;
- the length of the short-i sign is chosen by the letter (or half form and letter) after it;
- consonant + vowel-sign pairs that the base font draws as one glyph or with a variant sign;
- the base font's mark positioning (abvm, blwm, dist) is kept and made to apply to Latin text.

Every rule is derived by shaping Unicode text with the base font through HarfBuzz (hb-shape), so
the glyph runs match the base font's. Needs Debian packages python3-fonttools, libharfbuzz-bin
and fonts-noto-core. Rerun after changing layout.tsv or combinations.tsv:

    tools/legacy_font/make_legacy_font.py

It writes resources/fonts/*.ttf and the glyph-run fixture tests/fixtures/legacy_font_runs.tsv,
and prints how many of samples.txt (texts of the program) shape exactly like their Unicode form.
"""

import os
import subprocess
import sys
import tempfile

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import otTables
from fontTools.ttLib.tables._g_l_y_f import Glyph

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
BASE_DIR = "/usr/share/fonts/truetype/noto"
OUT_DIR = os.path.join(ROOT, "resources", "fonts")
FIXTURE = os.path.join(ROOT, "tests", "fixtures", "legacy_font_runs.tsv")

FAMILY = "Vessa Legacy Devanagari"
PS_FAMILY = "VessaLegacyDevanagari"
VERSION = "1.000"
STYLES = ["Regular", "Bold"]

DEVANAGARI = [(0x0900, 0x097F), (0x1CD0, 0x1CFF), (0xA8E0, 0xA8FF)]
VIRAMA = "\u094D"
ZWJ = "\u200D"
I_SIGN = "\u093F"
REPH = "\u0930\u094D"
ANUSVARA = "\u0902"
KA = "\u0915"


def is_consonant(ch):
    return "\u0915" <= ch <= "\u0939" or "\u0958" <= ch <= "\u095F"


def key_char(byte):
    """The character that stands for a byte in the program's texts (Windows-1252)."""
    try:
        return bytes([byte]).decode("cp1252")
    except UnicodeDecodeError:
        return chr(byte)


def read_tsv(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as f:
        lines = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    head = lines[0]
    return [dict(zip(head, row + [""] * (len(head) - len(row)))) for row in lines[1:]]


def draws_text(codepoints):
    return "".join(chr(int(cp[2:], 16)) for cp in codepoints.split())


class Layout:
    def __init__(self):
        self.keys = {}  # key character -> (kind, unicode it draws)
        self.bytes = {}
        for row in read_tsv("layout.tsv"):
            byte = int(row["byte"], 16)
            ch = key_char(byte)
            self.keys[ch] = (row["kind"], draws_text(row["draws_codepoints"]))
            self.bytes[ch] = byte
        self.combinations = [(r["keys"], draws_text(r["draws_codepoints"]))
                             for r in read_tsv("combinations.tsv")]
        self.stems = [k for k, (kind, u) in self.keys.items() if kind == "spm" and u == "\u093E"]
        self.halves = [k for k, (kind, _) in self.keys.items() if kind == "half"]
        self.rakar = next(k for k, (kind, _) in self.keys.items() if kind == "rakar")
        self.pre_i = next(k for k, (kind, _) in self.keys.items() if kind == "pre")
        self.reph = [k for k, (kind, _) in self.keys.items() if kind == "reph"]
        self.yaphala = [k for k, (kind, _) in self.keys.items() if kind == "yaphala"]

    def units(self):
        """Key sequences that draw one letter, longest first, with what they draw."""
        units = {k: u for k, (kind, u) in self.keys.items()}
        for keys, u in self.combinations:
            units[keys] = u
        for h in self.halves:
            for s in self.stems:
                units[h + s] = self.keys[h][1]
        return sorted(units.items(), key=lambda kv: -len(kv[0]))

    def full_consonants(self):
        """Key sequences that draw a whole consonant or conjunct (no vowel sign)."""
        out = {}
        for keys, u in self.units():
            kind = self.keys[keys][0] if keys in self.keys else "base"
            if kind == "base" and u and is_consonant(u[-1]):
                out[keys] = u
        return out

    def to_unicode(self, text):
        """The Unicode equivalent of a legacy text: logical order, halves with virama."""
        units = self.units()
        tokens = []
        i = 0
        while i < len(text):
            for keys, u in units:
                if text.startswith(keys, i):
                    kind = self.keys[keys][0] if keys in self.keys else "base"
                    if keys in [k + s for k in self.halves for s in self.stems]:
                        kind = "base"
                    tokens.append((kind, u))
                    i += len(keys)
                    break
            else:
                tokens.append(("base", text[i]))
                i += 1
        out = []
        syllable_start = 0  # where the current syllable begins in out
        pending_i = False
        in_cluster = False  # a half form was just written
        for n, (kind, u) in enumerate(tokens):
            nxt = tokens[n + 1][0] if n + 1 < len(tokens) else None
            if kind == "pre":
                pending_i = True
                continue
            if kind == "half":
                if not in_cluster:
                    syllable_start = len(out)
                out.append(u + VIRAMA)
                in_cluster = True
                continue
            if kind == "base":
                if not in_cluster:
                    syllable_start = len(out)
                in_cluster = False
                out.append(u)
                if pending_i and nxt not in ("rakar", "yaphala"):
                    out.append(I_SIGN)
                    pending_i = False
                continue
            if kind in ("rakar", "yaphala"):
                out.append(u)
                if pending_i:
                    out.append(I_SIGN)
                    pending_i = False
                continue
            if kind == "reph":
                out.insert(syllable_start, u)
                continue
            out.append(u)  # marks, spacing signs, nothing
        text = "".join(out)
        for nasal in ("\u0902", "\u0901"):  # typed before a vowel sign, stored after it
            for sign in "\u093E\u0940\u0941\u0942\u0943\u0947\u0948\u094B\u094C":
                text = text.replace(nasal + sign, sign + nasal)
        return text


class Shaper:
    """Shapes texts with one font through hb-shape; glyph names per text."""

    def __init__(self, path, positions=False, ids=False):
        self.path = path
        self.cache = {}
        self.options = ([] if positions else ["--no-positions"]) + (["--no-glyph-names"] if ids else [])

    def shape_all(self, texts):
        todo = [t for t in dict.fromkeys(texts) if t not in self.cache]
        if todo:
            with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt",
                                             delete=False) as f:
                f.write("\n".join(todo) + "\n")
                name = f.name
            try:
                out = subprocess.run(
                    ["hb-shape", "--no-clusters", "--text-file=" + name] + self.options + [
                     self.path], check=True, capture_output=True, encoding="utf-8").stdout
            finally:
                os.unlink(name)
            lines = out.splitlines()
            if len(lines) != len(todo):
                sys.exit("hb-shape returned %d lines for %d texts" % (len(lines), len(todo)))
            for t, line in zip(todo, lines):
                self.cache[t] = line.strip()[1:-1].split("|") if line.strip() != "[]" else []
        return [self.cache[t] for t in texts]

    def shape(self, text):
        return self.shape_all([text])[0]


def strip(glyphs, *drop):
    return [g for g in glyphs if g not in drop]


def key_glyphs(layout, shaper):
    """The base font's glyphs for what each key draws."""
    result = {}
    for ch, (kind, u) in layout.keys.items():
        if kind in ("none", "hook") or not u:
            result[ch] = []
        elif kind == "half":
            result[ch] = strip(shaper.shape(u + VIRAMA + ZWJ), "space")
        elif kind == "reph":
            result[ch] = strip(shaper.shape(u + KA), "kadeva")
        elif kind == "rakar":
            result[ch] = ["vattudeva"]
        elif kind == "base" and u == " ":
            result[ch] = ["space"]
        else:
            result[ch] = strip(shaper.shape(u), "uni25CC")
    return result


def fea_glyphs(glyphs):
    return " ".join("\\" + g for g in glyphs)


def build_features(layout, shaper, glyph_of, placeholders):
    """The feature code (ccmp) that turns key sequences into the base font's glyph runs."""
    lines = ["languagesystem DFLT dflt;", "languagesystem latn dflt;", ""]
    expansions = dict(placeholders)  # placeholder -> glyphs

    def target(u, name):
        glyphs = strip(shaper.shape(u), "uni25CC")
        if len(glyphs) == 1:
            return glyphs[0]
        ph = "lgc.%s" % name
        expansions[ph] = glyphs
        return ph

    # 1. Ligatures of keys: combinations, half + aa stem, rakar after each consonant.
    ligatures = {}
    for n, (keys, u) in enumerate(layout.combinations):
        ligatures[tuple(glyph_of[k] for k in keys)] = target(u, "comb%d" % n)
    for h in layout.halves:
        for s in layout.stems:
            ligatures[(glyph_of[h], glyph_of[s])] = target(layout.keys[h][1], "full%02X" % layout.bytes[h])
    for n, (keys, u) in enumerate(sorted(layout.full_consonants().items())):
        seq = tuple(glyph_of[k] for k in keys) + (glyph_of[layout.rakar],)
        if seq not in ligatures:
            ligatures[seq] = target(u + VIRAMA + "\u0930", "rakar%d" % n)
        for y in layout.yaphala:  # the ya sign after a letter: its half form and ya
            seq = tuple(glyph_of[k] for k in keys) + (glyph_of[y],)
            if seq not in ligatures:
                ligatures[seq] = target(u + layout.keys[y][1], "yaphala%d" % n)
    lines.append("lookup KeyLigatures {")
    for seq, g in sorted(ligatures.items(), key=lambda kv: -len(kv[0])):
        if len(seq) > 1:
            lines.append("  sub %s by \\%s;" % (fea_glyphs(seq), g))
    lines.append("} KeyLigatures;")

    # 2. Vowel signs with reph or anusvara after them, as the base font combines them.
    signs = {}
    for k, (kind, u) in layout.keys.items():
        if kind in ("mark", "spm") and u not in ("\u0902", "\u0901"):
            signs[u] = True
    for _, u in layout.combinations:
        if len(u) == 1 and "\u093E" <= u <= "\u094C":
            signs[u] = True
    reph_glyph = glyph_of[layout.reph[0]]
    anusvara_glyph = glyph_of[next(k for k, (kind, u) in layout.keys.items()
                                   if kind == "mark" and u == ANUSVARA)]
    trailing = {}
    for u in signs:
        plain = strip(shaper.shape(KA + u), "kadeva")
        for extra_text, extra_glyph in ((REPH + KA + u, reph_glyph), (KA + u + ANUSVARA, anusvara_glyph)):
            combined = strip(shaper.shape(extra_text), "kadeva")
            if len(plain) == 1 and len(combined) == 1 and combined != plain:
                trailing[(plain[0], extra_glyph)] = combined[0]
                if extra_glyph == anusvara_glyph:  # also typed before the vowel sign
                    trailing[(extra_glyph, plain[0])] = combined[0]
    lines.append("lookup SignLigatures {")
    for seq, g in sorted(trailing.items()):
        lines.append("  sub %s by \\%s;" % (fea_glyphs(seq), g))
    lines.append("} SignLigatures;")

    # 3. Placeholders of keys that draw several glyphs.
    lines.append("lookup Expand {")
    for ph, glyphs in sorted(expansions.items()):
        lines.append("  sub \\%s by %s;" % (ph, fea_glyphs(glyphs)))
    lines.append("} Expand;")

    # 4. A half form and the letter after it, where the base font has a conjunct ligature.
    fulls = layout.full_consonants()
    clusters = dict(fulls)
    for keys, u in fulls.items():
        clusters[keys + layout.rakar] = u + VIRAMA + "\u0930"
    conjunct_texts = [layout.keys[h][1] + VIRAMA + u for h in layout.halves for u in clusters.values()]
    shaper.shape_all(conjunct_texts + list(clusters.values()))
    conjuncts = {}
    contexts = []  # (glyphs after the short-i sign, unicode of the cluster)
    for u in clusters.values():
        contexts.append((strip(shaper.shape(u), "uni25CC"), u))
    half_first = {}
    for h in layout.halves:
        hg = glyph_of[h]
        half_first[h] = hg
        for u in clusters.values():
            text = layout.keys[h][1] + VIRAMA + u
            want = strip(shaper.shape(text), "uni25CC")
            plain = [hg] + strip(shaper.shape(u), "uni25CC")
            if want != plain and len(want) == 1 and len(plain) <= 3:
                conjuncts[tuple(plain)] = want[0]
            contexts.append((want, text))
    lines.append("lookup Conjuncts {")
    for seq, g in sorted(conjuncts.items(), key=lambda kv: (-len(kv[0]), kv[0])):
        lines.append("  sub %s by \\%s;" % (fea_glyphs(seq), g))
    lines.append("} Conjuncts;")

    # 5. The short-i sign: its length by what follows (a letter, or a half form and a letter),
    #    and its forms with reph and anusvara.
    texts = []
    for glyphs, u in contexts:
        texts += [u + I_SIGN, REPH + u + I_SIGN, u + I_SIGN + ANUSVARA]
    shaper.shape_all(texts)
    plain_i = glyph_of[layout.pre_i]
    rules = {}  # context tuple -> variant
    to_reph = {}
    to_anusvara = {}
    for glyphs, u in contexts:
        ctx = tuple(glyphs[:2]) if glyphs[0] in half_first.values() else (glyphs[0],)
        v = shaper.shape(u + I_SIGN)[0]
        r = shaper.shape(REPH + u + I_SIGN)[0]
        a = shaper.shape(u + I_SIGN + ANUSVARA)[0]
        if not v.startswith("ivowelsign"):
            continue
        rules.setdefault(ctx, v)
        if r.startswith("ivowelsignreph"):
            to_reph.setdefault(v, r)
        if a.startswith("ivowelsignanusvara"):
            to_anusvara.setdefault(v, a)
    long_rules = {}
    short_rules = {}
    for ctx, v in rules.items():
        if len(ctx) == 2:
            if rules.get(ctx[1:]) != v:
                long_rules.setdefault((ctx[0], v), []).append(ctx[1])
        elif v != plain_i:
            short_rules.setdefault(v, []).append(ctx[0])
    lines.append("lookup ShortI {")
    for (h, v), seconds in sorted(long_rules.items()):
        lines.append("  sub \\%s' \\%s [%s] by \\%s;" % (plain_i, h, fea_glyphs(sorted(set(seconds))), v))
    for v, firsts in sorted(short_rules.items()):
        lines.append("  sub \\%s' [%s] by \\%s;" % (plain_i, fea_glyphs(sorted(set(firsts))), v))
    lines.append("} ShortI;")

    variants = sorted(set(rules.values()) | {plain_i})
    firsts = sorted({c[0] for c in rules} | {c[1] for c in rules if len(c) == 2})
    halves_used = sorted(set(half_first.values()))
    for name, table, mark in (("Reph", to_reph, reph_glyph), ("Anusvara", to_anusvara, anusvara_glyph)):
        if not table:
            continue
        lines.append("lookup ShortI%sForm {" % name)
        for v, r in sorted(table.items()):
            lines.append("  sub \\%s by \\%s;" % (v, r))
        lines.append("} ShortI%sForm;" % name)
        src = fea_glyphs([v for v in variants if v in table])
        dst = fea_glyphs(sorted(set(table.values())))
        lines.append("lookup ShortI%s {" % name)
        lines.append("  sub [%s]' lookup ShortI%sForm [%s] [%s] \\%s;"
                     % (src, name, fea_glyphs(halves_used), fea_glyphs(firsts), mark))
        lines.append("  sub [%s]' lookup ShortI%sForm [%s] \\%s;" % (src, name, fea_glyphs(firsts), mark))
        lines.append("  sub [%s] [%s] [%s] \\%s' by \\dummymarkdeva;"
                     % (dst, fea_glyphs(halves_used), fea_glyphs(firsts), mark))
        lines.append("  sub [%s] [%s] \\%s' by \\dummymarkdeva;" % (dst, fea_glyphs(firsts), mark))
        lines.append("} ShortI%s;" % name)

    # 6. A letter and the vowel sign after it, where the base font draws a ligature or a variant.
    pair_texts = []
    marks = sorted({u for k, (kind, u) in layout.keys.items()
                    if kind in ("mark", "spm") and u != VIRAMA})
    singles = {}
    for glyphs, u in contexts:
        if len(glyphs) == 1:
            singles.setdefault(glyphs[0], u)
    for g, u in singles.items():
        for m in marks:
            pair_texts.append(u + m)
    shaper.shape_all(pair_texts)
    pair_ligatures = {}
    pair_variants = {}
    for g, u in sorted(singles.items()):
        for m in marks:
            mg = strip(shaper.shape(m), "uni25CC")
            if len(mg) != 1:
                continue
            got = shaper.shape(u + m)
            if got == [g, mg[0]]:
                continue
            if len(got) == 1:
                pair_ligatures[(g, mg[0])] = got[0]
            elif len(got) == 2 and got[0] == g:
                pair_variants.setdefault((mg[0], got[1]), []).append(g)
    lines.append("lookup LetterSigns {")
    for seq, g in sorted(pair_ligatures.items()):
        lines.append("  sub %s by \\%s;" % (fea_glyphs(seq), g))
    lines.append("} LetterSigns;")
    lines.append("lookup LetterSignVariants {")
    for (m, v), bases in sorted(pair_variants.items()):
        lines.append("  sub [%s] \\%s' by \\%s;" % (fea_glyphs(sorted(bases)), m, v))
    lines.append("} LetterSignVariants;")

    # 7. Sign variants chosen by their letter, then combined with reph or anusvara after them.
    late_texts = []
    for g, u in singles.items():
        for m in marks:
            late_texts += [REPH + u + m, u + m + ANUSVARA]
    shaper.shape_all(late_texts)
    late = {}
    for g, u in sorted(singles.items()):
        for m in marks:
            plain = shaper.shape(u + m)
            for text, extra in ((REPH + u + m, reph_glyph), (u + m + ANUSVARA, anusvara_glyph)):
                combined = shaper.shape(text)
                if (len(plain) == 2 and len(combined) == 2 and plain[0] == g == combined[0]
                        and plain[1] != combined[1]):
                    late.setdefault((plain[1], extra), combined[1])
    lines.append("lookup LateSignLigatures {")
    for seq, g in sorted(late.items()):
        lines.append("  sub %s by \\%s;" % (fea_glyphs(seq), g))
    lines.append("} LateSignLigatures;")

    lookups = ["KeyLigatures", "SignLigatures", "Expand", "Conjuncts", "ShortI"]
    lookups += ["ShortI%s" % n for n, t in (("Reph", to_reph), ("Anusvara", to_anusvara)) if t]
    lookups += ["LetterSigns", "LetterSignVariants", "LateSignLigatures"]
    lines.append("feature ccmp {")
    for name in lookups:
        lines.append("  lookup %s;" % name)
    lines.append("} ccmp;")
    return "\n".join(lines) + "\n", expansions


def add_empty_glyph(font, name):
    order = font.getGlyphOrder()
    if name in order:
        return
    glyph = Glyph()
    glyph.numberOfContours = 0
    font["glyf"].glyphs[name] = glyph
    font["hmtx"].metrics[name] = (0, 0)
    order.append(name)
    font.setGlyphOrder(order)
    font["glyf"].glyphOrder = order


def apply_positioning_to_latin(font):
    """Registers the base font's positioning features for the default and Latin scripts."""
    table = font["GPOS"].table
    records = table.ScriptList.ScriptRecord
    source = next(r for r in records if r.ScriptTag == "dev2").Script.DefaultLangSys
    for tag in ("DFLT", "latn"):
        if any(r.ScriptTag == tag for r in records):
            continue
        langsys = otTables.LangSys()
        langsys.LookupOrder = None
        langsys.ReqFeatureIndex = 0xFFFF
        langsys.FeatureIndex = list(source.FeatureIndex)
        langsys.FeatureCount = len(langsys.FeatureIndex)
        script = otTables.Script()
        script.DefaultLangSys = langsys
        script.LangSysRecord = []
        script.LangSysCount = 0
        record = otTables.ScriptRecord()
        record.ScriptTag = tag
        record.Script = script
        records.append(record)
    records.sort(key=lambda r: r.ScriptTag)
    table.ScriptList.ScriptCount = len(records)


def rename(font, style):
    name = font["name"]
    copyright_text = name.getDebugName(0)
    keep = {0: copyright_text}
    name.names = []
    ps = "%s-%s" % (PS_FAMILY, style)
    values = {
        0: keep[0],
        1: FAMILY,
        2: style,
        3: "%s;%s" % (VERSION, ps),
        4: "%s %s" % (FAMILY, style),
        5: "Version %s" % VERSION,
        6: ps,
        10: "Draws legacy-layout Nepali texts (Windows-1252 characters typed in visual order) as "
            "Devanagari. Modified from Noto Sans Devanagari under the SIL Open Font License 1.1.",
        13: "This Font Software is licensed under the SIL Open Font License, Version 1.1. "
            "This license is available with a FAQ at: https://openfontlicense.org",
        14: "https://openfontlicense.org",
    }
    for nid, text in values.items():
        name.setName(text, nid, 3, 1, 0x409)


def build_font(style, layout):
    base_path = os.path.join(BASE_DIR, "NotoSansDevanagari-%s.ttf" % style)
    shaper = Shaper(base_path)
    font = TTFont(base_path, recalcTimestamp=False)
    for tag in ("DSIG", "GSUB"):
        if tag in font:
            del font[tag]
    glyphs = key_glyphs(layout, shaper)
    glyph_of = {}
    placeholders = {}
    for ch, gl in glyphs.items():
        if len(gl) == 1:
            glyph_of[ch] = gl[0]
        else:
            ph = "lgc.key%02X" % layout.bytes[ch]
            glyph_of[ch] = ph
            if gl:
                placeholders[ph] = gl
            add_empty_glyph(font, ph)
    fea, expansions = build_features(layout, shaper, glyph_of, placeholders)
    for ph in expansions:
        add_empty_glyph(font, ph)
    cmap = font["cmap"]
    for table in cmap.tables:
        if table.isUnicode():
            # Unicode Devanagari is left to the system's fonts: the Indic shaping rules of the
            # base font are not kept, only those of the legacy layout.
            for cp in [cp for cp in table.cmap if any(lo <= cp <= hi for lo, hi in DEVANAGARI)]:
                del table.cmap[cp]
            for ch, g in glyph_of.items():
                table.cmap[ord(ch)] = g
                if 0x80 <= layout.bytes[ch] <= 0x9F:
                    table.cmap[layout.bytes[ch]] = g
    addOpenTypeFeaturesFromString(font, fea, tables=["GSUB"])
    apply_positioning_to_latin(font)
    # Latin shaping zeroes the advance of every glyph of the mark class; spacing signs (visarga)
    # keep their advance as in Devanagari shaping.
    classes = font["GDEF"].table.GlyphClassDef.classDefs
    for g, c in list(classes.items()):
        if c == 3 and font["hmtx"].metrics[g][0] > 0:
            classes[g] = 1
    rename(font, style)
    font["OS/2"].achVendID = "NONE"
    return font, fea


def synthetic_syllables(layout):
    """Every letter with each vowel sign, the short i, reph and anusvara, and half + letter."""
    out = []
    signs = ["", "f", "L", '"', "'", "[", "]", "}", "f]", "f}", "+", "{", "f{", "]{", "L{", "M",
             "]+", "f+"]
    fulls = sorted(layout.full_consonants())
    for k in fulls:
        out += [k + s for s in signs]
        out += [layout.pre_i + k, layout.pre_i + k + "{", layout.pre_i + k + "+"]
        out.append(k + layout.rakar + "f")
    for h in layout.halves:
        for k in fulls:
            if len(k) == 1:
                out += [h + k, layout.pre_i + h + k, h + k + "L"]
    return list(dict.fromkeys(out))


def main():
    layout = Layout()
    os.makedirs(OUT_DIR, exist_ok=True)
    os.makedirs(os.path.dirname(FIXTURE), exist_ok=True)
    with open(os.path.join(HERE, "samples.txt"), encoding="utf-8") as f:
        samples = [line.rstrip("\n") for line in f if line.strip()]
    fixture_rows = []
    for style in STYLES:
        font, fea = build_font(style, layout)
        out = os.path.join(OUT_DIR, "%s-%s.ttf" % (PS_FAMILY, style))
        font.save(out)
        if os.environ.get("LEGACY_FONT_FEA"):
            with open(os.environ["LEGACY_FONT_FEA"] + "." + style + ".fea", "w") as f:
                f.write(fea)
        base = Shaper(os.path.join(BASE_DIR, "NotoSansDevanagari-%s.ttf" % style))
        derived = Shaper(out)
        unicode_texts = [layout.to_unicode(s) for s in samples]
        expected = base.shape_all(unicode_texts)
        got = derived.shape_all(samples)
        same = [s for s, e, g in zip(samples, expected, got) if e == g]
        print("%s: %d of %d sample texts shape like their Unicode form" % (style, len(same), len(samples)))
        for s, u, e, g in zip(samples, unicode_texts, expected, got):
            if e != g and os.environ.get("LEGACY_FONT_VERBOSE"):
                print("  %s  %s\n    want %s\n    got  %s" % (s, u, e, g))
        syllables = synthetic_syllables(layout)
        base_p = Shaper(base.path, positions=True)
        derived_p = Shaper(out, positions=True)
        expected = base_p.shape_all([layout.to_unicode(s) for s in syllables])
        got = derived_p.shape_all(syllables)
        differ = [s for s, e, g in zip(syllables, expected, got) if e != g]
        print("%s: %d of %d syllables shape and sit like their Unicode form"
              % (style, len(syllables) - len(differ), len(syllables)))
        if os.environ.get("LEGACY_FONT_VERBOSE"):
            for s in differ:
                print("  %s  %s\n    want %s\n    got  %s" % (
                    s, layout.to_unicode(s), base_p.shape(layout.to_unicode(s)), derived_p.shape(s)))
        if style == "Regular":
            base_ids = Shaper(base.path, ids=True).shape_all(unicode_texts)
            derived_ids = Shaper(out, ids=True).shape_all(samples)
            for s, u, e, g in zip(samples, unicode_texts, base_ids, derived_ids):
                if e == g:
                    fixture_rows.append((s, u, " ".join(e)))
    with open(FIXTURE, "w", encoding="utf-8") as f:
        f.write("# Legacy text, its Unicode form, and the glyph ids of the Unicode form shaped in the\n"
                "# base font (Regular). Written by tools/legacy_font/make_legacy_font.py.\n")
        for row in fixture_rows:
            f.write("\t".join(row) + "\n")


if __name__ == "__main__":
    main()
