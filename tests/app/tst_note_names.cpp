/*
 * Checks the three note-name functions on the same note numbers: the full name, the note text with
 * its sharp, and the octave. Octaves count from 0 at note 0, so 36 is C3, 60 is C5 and 127 is G10.
 * Numbers past 127 keep counting, so 131 gives B10, and a negative note gives empty texts for all
 * three.
 */
#include "model/NoteNames.h"

#include <QTest>

class NoteNamesTest : public QObject {
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("octave");

        QTest::newRow("lowest") << 0 << "C0" << "C" << "0";
        QTest::newRow("last of first octave") << 11 << "B0" << "B" << "0";
        QTest::newRow("octave boundary") << 12 << "C1" << "C" << "1";
        QTest::newRow("base note") << 36 << "C3" << "C" << "3";
        QTest::newRow("middle C") << 60 << "C5" << "C" << "5";
        QTest::newRow("sharp") << 61 << "C#5" << "C#" << "5";
        QTest::newRow("A") << 69 << "A5" << "A" << "5";
        QTest::newRow("highest MIDI note") << 127 << "G10" << "G" << "10";
        QTest::newRow("past MIDI range") << 131 << "B10" << "B" << "10";
        QTest::newRow("negative") << -1 << QString() << QString() << QString();
    }

    void names()
    {
        QFETCH(int, note);
        QFETCH(QString, full);
        QFETCH(QString, name);
        QFETCH(QString, octave);

        // In every row the full name is the note text followed by the octave text.
        QCOMPARE(NoteNames::KeyListCol(note), full);
        QCOMPARE(NoteNames::KeyListColNote(note), name);
        QCOMPARE(NoteNames::KeyListColNum(note), octave);
    }
};

QTEST_GUILESS_MAIN(NoteNamesTest)
#include "tst_note_names.moc"
