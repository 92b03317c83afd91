/*
 * Tests the automatic files behind the program library and the three template lists. Each test
 * writes a framed file into a temporary home, opens the list the way its window does, checks how
 * many records were listed and what the user was told, then quits and checks what was written
 * back. listFile maps a list to its file name and tags, and listOf builds a framed file from one
 * record per category. records cuts a body into Program::Size pieces and sorts them, so the
 * comparison ignores the order the records were written in. FreshState::reset runs before each
 * test so no list carries over.
 */
#include "banks/manager/core/BankManager.h"
#include "files/core/FileFormats.h"
#include "files/core/FileLimits.h"
#include "files/core/ProgramLibrary.h"
#include "files/core/TemplateLists.h"
#include "support/FileTestState.h"
#include "support/FreshState.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QTest>

#include <algorithm>

using namespace FileFormats;

namespace {

// The library and the three template lists, each kept in its automatic file.
enum List { Library, Sequencer, Arp, Filter };

// Keeps references to the FileFormats tag arrays rather than copies of them.
struct ListFile {
    const char *name;
    const QByteArray &start;
    const QByteArray &end;
};

// The default branch covers Library and any other number.
ListFile listFile(int list)
{
    switch (list) {
    case Sequencer: return {"Ra2seqlib.ini", SeqTemplatesStart, SeqTemplatesEnd};
    case Arp: return {"Zo6arplib.ini", ArpTemplatesStart, ArpTemplatesEnd};
    case Filter: return {"Zo6fltlib.ini", FltTemplatesStart, FltTemplatesEnd};
    default: return {"Zo6lib.ini", LibraryStart, LibraryEnd};
    }
}

// Anything that is neither Sequencer nor Arp maps to Filter, Library included, so callers pass
// only template lists here.
TemplateFamily family(int list)
{
    return list == Sequencer ? TemplateFamily::Sequencer : list == Arp ? TemplateFamily::Arp : TemplateFamily::Filter;
}

// What opening the list's window reads, and what quitting writes.
void openList(int list)
{
    // The library is read through the bank manager's open event; a template list is read straight
    // from its file.
    if (list == Library)
        BankManager::instance().Event_Open();
    else
        LoadTemplateAutomaticFile(family(list));
}

void quitList(int list)
{
    if (list == Library)
        BankManager::instance().Event_Close();
    else
        SaveTemplateAutomaticFile(family(list));
}

// For the library, sums every entry of LibraryCounts, not only the shown categories, so a record
// moved to an unshown category still counts.
int listed(int list)
{
    switch (list) {
    case Sequencer: return TemplateLists::SequencerTemplateCount;
    case Arp: return TemplateLists::ArpTemplateCount;
    case Filter: return TemplateLists::FilterTemplateCount;
    default: {
        int count = 0;
        for (int size : ProgramLibrary::LibraryCounts)
            count += size;
        return count;
    }
    }
}

// A body whose length is not a whole number of records ends in one shorter piece. Sorting makes
// two bodies equal when they hold the same records in any order.
QList<QByteArray> records(const QByteArray &body)
{
    QList<QByteArray> list;
    for (qsizetype at = 0; at < body.size(); at += Program::Size)
        list << body.mid(at, Program::Size);
    std::sort(list.begin(), list.end());
    return list;
}

// Record k is built from seed k+1, so each record differs. For example, {1, 3} gives two records,
// seed 1 with category 1 and seed 2 with category 3, framed by the list's own start and end tags.
QByteArray listOf(int list, const QList<int> &categories)
{
    QByteArray body;
    for (int k = 0; k < categories.size(); ++k)
        body += FileTestState::programData(k + 1, categories[k]);
    const ListFile file = listFile(list);
    return Frame(file.start, body, file.end);
}

}

class AutomaticListsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { FreshState::reset(); }

    // Builds 4 lists × 5 damages = 20 rows. The lists array is indexed by the enum value, so its
    // order must follow the enum.
    void aDamagedFileIsKeptAsideAndTheUserTold_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("damage");
        const char *damages[] = {"end tag cut", "cut in the middle", "start tag flipped", "one byte too long",
                                 "too large to read"};
        const char *lists[] = {"library", "sequencer", "arp", "filter"};
        for (int list = Library; list <= Filter; ++list) {
            for (const char *damage : damages)
                QTest::addRow("%s, %s", lists[list], damage) << list << QString::fromLatin1(damage);
        }
    }

    // A file that exists but cannot be read whole is moved aside untouched,
    // the user is told once, and the quit writes no shorter list over it.
    void aDamagedFileIsKeptAsideAndTheUserTold()
    {
        QFETCH(int, list);
        QFETCH(QString, damage);
        TestEnvironment::TemporaryHome home;
        const ListFile file = listFile(list);
        const QString path = home.path() + QLatin1Char('/') + QLatin1String(file.name);
        // Two records, so a cut can fall inside the second one.
        QByteArray bytes = listOf(list, {1, 3});
        // Removing the end tag leaves whole records with no closing frame.
        if (damage == QLatin1String("end tag cut"))
            bytes.chop(file.end.size());
        else if (damage == QLatin1String("cut in the middle"))
            bytes.truncate(file.start.size() + Program::Size + 500);
        else if (damage == QLatin1String("start tag flipped"))
            bytes[0] = static_cast<char>(bytes.at(0) ^ 0x20);
        else if (damage == QLatin1String("one byte too long"))
            bytes.insert(file.start.size(), '\x7f');
        TestEnvironment::writeBytes(path, bytes);
        // Grown with zeros past the largest file of its kind (its start stays).
        if (damage == QLatin1String("too large to read"))
            QVERIFY(QFile(path).resize((list == Library ? FileLimits::Library : FileLimits::Templates) + 1));
        // Taken after all the damage, so the backup is checked against the file as it was on disk,
        // padding included.
        const qint64 size = QFile(path).size();

        FileTestState::Messages messages;
        openList(list);
        // A damaged file lists nothing at all, not even the records that could be read.
        QCOMPARE(listed(list), 0);
        QCOMPARE(messages.told.size(), 1);
        QVERIFY2(messages.told.first().contains(QLatin1String(file.name) + QLatin1String(" could not be used; it was kept as ")),
                 qPrintable(messages.told.first()));
        quitList(list);
        // Still one message: quitting must not tell the user a second time.
        QCOMPARE(messages.told.size(), 1);
        QFile kept(path + QStringLiteral(".bak"));
        // Same size and the same leading bytes show the file was moved aside unchanged. For the
        // too-large case only the first bytes.size() bytes are compared, and the rest is the zero
        // padding.
        QCOMPARE(kept.size(), size);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.read(bytes.size()), bytes);
        // What the quit wrote beside it is a list the next run reads.
        QVERIFY(!QFile::exists(path) || TestEnvironment::fileBytes(path) == Frame(file.start, {}, file.end));
    }

    // Library categories 26 to 31 are stored but not shown, and 32, 127 and 255 lie beyond the
    // store.
    void everyRecordReadIsWrittenBack_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QList<int>>("categories");
        QTest::newRow("library") << int(Library) << QList<int> {0, 5, 25, 12};
        QTest::newRow("library, categories that are not shown") << int(Library) << QList<int> {3, 26, 27, 31, 0, 29};
        QTest::newRow("library, categories beyond the store") << int(Library) << QList<int> {32, 127, 255};
        QTest::newRow("sequencer") << int(Sequencer) << QList<int> {0, 30, 7};
        QTest::newRow("arp") << int(Arp) << QList<int> {1};
        QTest::newRow("filter") << int(Filter) << QList<int> {2, 2};
    }

    // A whole file comes back from a run that opened its window with every
    // record it held; unshown library categories are listed under category 0.
    void everyRecordReadIsWrittenBack()
    {
        QFETCH(int, list);
        QFETCH(QList<int>, categories);
        TestEnvironment::TemporaryHome home;
        const ListFile file = listFile(list);
        const QString path = home.path() + QLatin1Char('/') + QLatin1String(file.name);
        const QByteArray bytes = listOf(list, categories);
        TestEnvironment::writeBytes(path, bytes);

        FileTestState::Messages messages;
        openList(list);
        QCOMPARE(listed(list), int(categories.size()));
        // The shown categories together hold every record, so no record is left in a category the
        // window cannot show.
        if (list == Library) {
            int shown = 0;
            for (int category = 0; category < ProgramLibrary::ShownCategoryCount; ++category)
                shown += ProgramLibrary::LibraryCounts[category];
            QCOMPARE(shown, int(categories.size()));
        }
        quitList(list);
        // A good file gives no message and no backup.
        QVERIFY(messages.told.isEmpty());
        QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));
        const QByteArray written = TestEnvironment::fileBytes(path);
        // Same size, same tags and byte-identical records. A record read from an unshown category
        // is therefore written back with its own category byte, not rewritten to 0.
        QCOMPARE(written.size(), bytes.size());
        QVERIFY(written.startsWith(file.start) && written.endsWith(file.end));
        const auto body = [&file](const QByteArray &whole) {
            return whole.mid(file.start.size(), whole.size() - file.start.size() - file.end.size());
        };
        QCOMPARE(records(body(written)), records(body(bytes)));
    }
};

QTEST_GUILESS_MAIN(AutomaticListsTest)
#include "tst_automatic_lists.moc"
