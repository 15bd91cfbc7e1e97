// SPDX-License-Identifier: GPL-3.0-or-later
// Language choice and language modules: which module a setting selects, how
// the file is found, and that the English module translates every text.
#include "recording/Language.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void moduleFile_data();
    void moduleFile();
    void englishModuleIsComplete();
};

void TestLanguage::choice_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("swedish");
    QTest::newRow("Swedish") << "Swedish" << true;
    QTest::newRow("lower case") << "swedish" << true;
    QTest::newRow("upper case") << "SWEDISH" << true;
    QTest::newRow("English") << "English" << false;
    QTest::newRow("missing") << "" << false;
    QTest::newRow("other") << "Deutsch" << false;
    // Matching ignores case but not blanks: "Swedish " with a trailing space, an empty value or
    // any other language all select English.
    QTest::newRow("Swedish with blank") << "Swedish " << false;
}

void TestLanguage::choice()
{
    QFETCH(QString, setting);
    QFETCH(bool, swedish);
    QCOMPARE(Languages::fromSetting(setting) == Language::Swedish, swedish);
}

void TestLanguage::moduleFile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("swedish");
    QTest::addColumn<QString>("expected");
    // A three-letter .enu ending wins over .en, and .en is used only when no .enu exists. Endings
    // are matched without regard to case, and the name is returned as it is on disk. Swedish looks
    // for .sve, and no match gives an empty name.
    QTest::newRow("three letters") << QStringList { "Horvo.enu", "Horvo.en" } << false << "Horvo.enu";
    QTest::newRow("case differs") << QStringList { "horvo.ENU" } << false << "horvo.ENU";
    QTest::newRow("two-letter fallback") << QStringList { "Horvo.en", "Horvo.sve" } << false << "Horvo.en";
    QTest::newRow("Swedish") << QStringList { "Horvo.enu", "Horvo.SVE" } << true << "Horvo.SVE";
    QTest::newRow("none") << QStringList { "Horvo.sve", "Other.enu" } << false << "";
}

void TestLanguage::moduleFile()
{
    QFETCH(QStringList, files);
    QFETCH(bool, swedish);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // The bare base name is created along with the module files, so findModule receives a path
    // that exists.
    for (const QString &name : files + QStringList { QStringLiteral("Horvo") }) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString found
        = Languages::findModule(dir.filePath(QStringLiteral("Horvo")), swedish ? Language::Swedish : Language::English);
    QCOMPARE(QFileInfo(found).fileName(), expected);
}

// Every text of the program has its English translation, so no window shows
// a Swedish text in an English session; a text with an Alt key keeps one.
void TestLanguage::englishModuleIsComplete()
{
    // "&&" is a literal ampersand and is dropped first; a mnemonic is an '&' followed by a letter
    // or digit. "Save && &Quit" has one, while "A & B" has none.
    auto hasMnemonic = [](QString text) {
        text.remove(QLatin1String("&&"));
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() && text.at(at + 1).isLetterOrNumber();
    };
    QFile ts(QStringLiteral(HORVO_SOURCE_DIR "/lang/Horvo_en.ts"));
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QString context, source;
    QStringList untranslated, withoutKey;
    int messages = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            ++messages;
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText();
            // A translation counts as missing when it is marked unfinished, or when it is empty
            // although its source is not.
            if (type == QLatin1String("unfinished") || (text.isEmpty() && !source.isEmpty()))
                untranslated << context + QLatin1String(": ") + source;
            else if (hasMnemonic(source) && !hasMnemonic(text))
                withoutKey << context + QLatin1String(": ") + text;
        }
    }
    QVERIFY(!xml.hasError());
    // More than 300 messages must be read, so an empty or wrong file cannot pass with nothing to
    // check.
    QVERIFY(messages > 300);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    QVERIFY2(withoutKey.isEmpty(), qPrintable(withoutKey.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
