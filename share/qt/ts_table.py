#!/usr/bin/env python3
# Moves the messages of a translation file to and from a table, so that a
# translator can work in a plain text editor or a spreadsheet.
#
#   share/qt/ts_table.py dump src/qt/locale/tovrik_de.ts > de.tsv
#   share/qt/ts_table.py fill src/qt/locale/tovrik_de.ts de.tsv
#
# A table has one message a line: context, source text and the translation,
# separated by tabs; a plural (numerus) message has one translation column
# per plural form of the language. Tabs, line breaks and backslashes inside a
# text are written \t, \n and \\. "dump" lists every message with its current
# translation (empty when there is none). "fill" puts the table's non-empty
# translations into the file and marks them finished; it names the table's
# lines that match no message and the messages left unfinished. Run
# share/qt/update_translations.sh afterwards: lupdate writes the file back in
# its own layout.

import sys
import xml.etree.ElementTree as ET


def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"t": "\t", "n": "\n", "\\": "\\"}.get(text[i + 1], "\\" + text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def messages(tree):
    for context in tree.getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            yield name, message


def forms(message):
    translation = message.find("translation")
    if message.get("numerus") == "yes":
        return [f.text or "" for f in translation.iter("numerusform")]
    return [translation.text or ""]


def dump(path):
    tree = ET.parse(path)
    for context, message in messages(tree):
        row = [context, message.findtext("source", "")] + forms(message)
        sys.stdout.write("\t".join(escape(cell) for cell in row) + "\n")
    return 0


def fill(path, table):
    rows = {}
    with open(table, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip():
                continue
            cells = [unescape(cell) for cell in line.split("\t")]
            if len(cells) < 3:
                sys.stderr.write("%s:%d: fewer than three columns\n" % (table, number))
                return 1
            rows[(cells[0], cells[1])] = (number, cells[2:])
    tree = ET.parse(path)
    used, unfinished = set(), 0
    for context, message in messages(tree):
        key = (context, message.findtext("source", ""))
        translation = message.find("translation")
        if key in rows and all(rows[key][1]):
            used.add(key)
            texts = rows[key][1]
            if message.get("numerus") == "yes":
                for form in list(translation):
                    translation.remove(form)
                for text in texts:
                    ET.SubElement(translation, "numerusform").text = text
            else:
                translation.text = texts[0]
            translation.attrib.pop("type", None)
        if translation.get("type") == "unfinished":
            unfinished += 1
            sys.stderr.write("unfinished: %s\t%s\n" % (escape(key[0]), escape(key[1])))
    for key, (number, _) in sorted(rows.items(), key=lambda item: item[1][0]):
        if key not in used:
            sys.stderr.write("%s:%d: no message, or an empty translation: %s\n" % (table, number, escape(key[1])))
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
    return 1 if unfinished else 0


def main(argv):
    if len(argv) == 3 and argv[1] == "dump":
        return dump(argv[2])
    if len(argv) == 4 and argv[1] == "fill":
        return fill(argv[2], argv[3])
    sys.stderr.write("usage: ts_table.py dump FILE.ts | ts_table.py fill FILE.ts TABLE.tsv\n")
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
