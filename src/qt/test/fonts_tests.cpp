// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The GUI tests' own fonts are in force: only the families of the packages the
// install script installs are known, and the names the windows ask for resolve
// to the same faces whatever else the machine has installed.

#include "qttest_util.h"

#include "guiutil.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

class FontsTests : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheInstalledFamilies();
    void familiesResolve();
};

void FontsTests::onlyTheInstalledFamilies()
{
    // fonts-dejavu-core and fonts-noto-cjk, and the generic names the
    // toolkit adds itself.
    QStringList expected = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono"),
                            QStringLiteral("DejaVu Serif"), QStringLiteral("Monospace"),
                            QStringLiteral("Sans Serif"), QStringLiteral("Serif")};
    for (const char* pszKind : {"Sans", "Sans Mono", "Serif"})
        for (const char* pszRegion : {"HK", "JP", "KR", "SC", "TC"})
            expected << QStringLiteral("Noto %1 CJK %2").arg(QLatin1String(pszKind), QLatin1String(pszRegion));
    expected.sort();
    QStringList families = QFontDatabase().families();
    families.sort();
    families.removeDuplicates();
    QCOMPARE(families.join(QStringLiteral(", ")), expected.join(QStringLiteral(", ")));
}

void FontsTests::familiesResolve()
{
    struct Case {
        QFont font;
        const char* pszFamily;
    };
    const Case vCases[] = {
        {QApplication::font(), "DejaVu Sans"},
        {GUIUtil::tovrikAddressFont(), "DejaVu Sans Mono"}, // "Monospace", as the address fields ask
        {QFont(QStringLiteral("Sans Serif")), "DejaVu Sans"},
        {QFont(QStringLiteral("MS Shell Dlg 2")), "DejaVu Sans"}, // a family no machine here has
    };
    for (const Case& c : vCases) QCOMPARE(QFontInfo(c.font).family(), QString::fromLatin1(c.pszFamily));

    // Japanese text falls back to the CJK faces.
    QTextLayout layout(QStringLiteral("\u8a2d\u5b9a"), QApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QVERIFY(!runs.isEmpty());
    QVERIFY2(runs.first().rawFont().familyName().startsWith(QLatin1String("Noto Sans CJK")),
             qPrintable(runs.first().rawFont().familyName()));
}

QUORVANE_QT_TEST_MAIN(FontsTests)
#include "fonts_tests.moc"
