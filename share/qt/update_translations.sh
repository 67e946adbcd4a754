#!/bin/sh
# Brings the maintained translations up to date with the program's texts.
#
#   share/qt/update_translations.sh
#
# First lists the node's _() texts again (share/qt/extract_strings.py writes
# src/qt/tovrikstrings.cpp), then runs lupdate over src/qt (sources, forms and
# that file) into src/qt/locale/tovrik_LOCALE.ts for each maintained language:
# new texts come in as unfinished messages for a translator to fill, texts no
# longer in the program are dropped. tovrik_en.ts keeps only the plural forms
# of the English texts. The languages are those src/qt/CMakeLists.txt ships
# (QT_LANGUAGES); a language joins both lists once it is translated in full.
# Needs python3 and Qt 5's lupdate (LUPDATE=... to choose another).
set -e

LANGUAGES="de fr es it nl pt_BR ru pl ja zh_CN"
LUPDATE=${LUPDATE:-lupdate}
cd "$(dirname "$0")/../.."

python3 share/qt/extract_strings.py
for lang in $LANGUAGES; do
    "$LUPDATE" -silent -no-obsolete -locations none src/qt -ts "src/qt/locale/tovrik_$lang.ts"
done
"$LUPDATE" -silent -no-obsolete -locations none -pluralonly src/qt -ts src/qt/locale/tovrik_en.ts
